#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;

/// A clock whose hand makes a quarter turn each second, once the timers are ticking.
class ClockView : public Component {
public:
    Ref<SceneObject> handleTransform;
    /// The share of the quarter turn made over one second.
    AnimationCurve rotateCurve;
    Ref<MergeEventHolderSciptable> eventHolder;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void NoteTick() { _timerStarted = true; }
    Routine Turn();

    RoutineHandle turning_;
    bool _timerStarted = false;
};
