#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class MergeHUD;

/// A group of HUD buttons that rests at its anchor and leaves the screen in one direction.
struct MergeSidePart {
    Vector2 EaseInDirection;
    Ref<SceneObject> ObjectTransform;
};

/// Slides the sides of the HUD in and out.
class MergeHUD_Movement : public Component {
public:
    Ref<MergeHUD> mergeHUD;
    std::vector<MergeSidePart> _sideParts;
    AnimationCurve moveCurve;
    float duration = 0;
    float moveDistance = 300;

    void Move_EaseIn();
    void Move_EaseOut();

    void HandleStarted() override { Move_EaseIn(); }

private:
    Routine Move();

    bool _isEaseIn = true;
    float _easeInPercentage = 0;
    RoutineHandle _moveRoutine;
    int _easeInCompletedCount = 0;
};
