#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class CanvasGroup;

/// A cover that lifts from the start-up scene, the first time in a run only.
class LogInFadeIn : public Component {
public:
    float duration = 0;
    /// The cover's opacity, from 0 to 1 over the fade.
    AnimationCurve fadeInCurve;
    Ref<CanvasGroup> canvasGroup;

    void Activation();

    void HandleCreated() override;

private:
    Routine Lift();

    static inline RunState<int> _fadeInCount;
    bool _isActivate = false;
};
