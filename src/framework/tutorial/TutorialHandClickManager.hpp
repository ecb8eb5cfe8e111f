#pragma once

#include "framework/tutorial/TutorialHandTarget.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Animator;

namespace DrelkAssets::Tutorial {
class TutorialProvider;
}

/// The pointing hand of a canvas: it glides to each new target and then sticks to it, and hides when that is destroyed.
class TutorialHandClickManager : public Component {
public:
    using HandTarget = DrelkAssets::Tutorial::TutorialHandTarget;

    Ref<DrelkAssets::Tutorial::TutorialProvider> tutorialProvider;
    Ref<Animator> animator;
    std::string isShownAnimatorParameter;
    /// In real time.
    float targetSwitchDuration = 0;
    AnimationCurve targetSwitchCurve;

    const HandTarget& Target() const { return _target; }
    void SetTarget(const HandTarget& target);
    bool IsShown() const { return _isShown; }
    void SetIsShown(bool isShown);

    void AnimateTargetSwitch() { RestartRoutine(glide_, GlideToTarget()); }
    Vector3 GetTargetViewportPosition(const HandTarget& target) const;
    void SetAnchors(float x, float y);

    void HandleCreated() override;
    void HandleFrame() override;

private:
    Routine GlideToTarget();

    Ref<Camera> camera;
    HandTarget _target;
    bool _isShown = false;
    RoutineHandle glide_;
};
