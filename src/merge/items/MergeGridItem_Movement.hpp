#pragma once

#include "merge/items/ItemStateEnum.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class MergeGridItem;

/// Moves an item as its state demands. The body travels between cells; the picture on it leans towards a merge.
class MergeGridItem_Movement : public Component {
public:
    Ref<MergeGridItem> _gridItem;
    /// How long a merge waits for its items to gather. Only the default item's counts.
    float flyDuration = 0;
    /// How far the picture leans, by the time since the preview began.
    AnimationCurve mergeableMovementCurve;
    /// How much of the lean is left, from 1 to 0, by time.
    AnimationCurve mergeableReturnCurve;
    Ref<SceneObject> graphic;
    // The share of the way covered and the height of the arc, by the share of a new drop's time.
    AnimationCurve newDropMoveCurve;
    AnimationCurve newDropHeightCurve;
    AnimationCurve flyDistanceDurationCurve;

    float FlyDuration() const { return flyDuration; }
    bool IsDroping() const { return bodyRoutine_.IsRunning(); }
    float DistanceToDuration(float distance) const { return flyDistanceDurationCurve.Evaluate(distance); }

    void HandleCreated() override;

private:
    void ChangeMovement(ItemStateEnum state, ItemExtraEnum extra);
    void Movement_GoToPos(Vector3 target, const Action& onFinish);
    void GoToBase();
    void ReachBase();
    void StartBody(Routine routine);
    void StopBody();

    Routine FlyTo(Vector3 target, float duration, Action onFinish);
    Routine StepAside();
    Routine DropInArc();
    Routine LeanPicture();
    Routine ReturnPicture();

    RoutineHandle bodyRoutine_;
    RoutineHandle pictureRoutine_;
};
