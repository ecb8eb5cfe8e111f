#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class MergeGridTouchHelper_Map;

/// Flies the camera to an area that is ready to open. Fingers do not move the map meanwhile.
class MergeGridTouchHelper_Map_AutoRun : public Component {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeGridTouchHelper_Map> touchHelperMap;
    float focusDuration = 0.6f;
    AnimationCurve focusEase = AnimationCurve::EaseInOut(0, 0, 1, 1);

    void AutoFocus(Vector3 worldPoint);
    void FocusToWorld(float x, float y, float zoom, bool instant);
    /// Leaves the camera where it is.
    void StopFocus();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Routine Focus(Vector3 position, float zoom);

    RoutineHandle focusRoutine_;
};
