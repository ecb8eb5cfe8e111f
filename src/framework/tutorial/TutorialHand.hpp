#pragma once

#include "framework/pools/PooledComponent.hpp"

class Animator;
class AnimationEventListener;

namespace DrelkAssets::Tutorial {

class TutorialHand;

/// The ring that spreads where a hand presses. Its look and its end come from its template.
class TutorialHandRipple : public PooledComponent {
public:
    /// Called on the template.
    TutorialHandRipple& Create(const TutorialHand& hand);
};

/// The picture of a hand that appears, presses and lets go, by two flags of its animator.
class TutorialHand : public Component {
public:
    /// Layer 1 plays the press and the release.
    Ref<Animator> animator;
    std::string isShownAnimatorParameter;
    std::string clickAnimatorParameter;
    /// Tells of the moment at which the finger touches.
    Ref<AnimationEventListener> clickedAnimationEventListener;
    Ref<TutorialHandRipple> rippleTemplate;

    bool IsShown() const { return _isShown; }
    void SetIsShown(bool isShown);
    bool Click() const { return _click; }
    void SetClick(bool click);
    /// Whether it has yet to settle after the last change.
    bool IsAnimating() const;

    /// The hand's own parent unless set.
    SceneObject* RippleParent() const { return _rippleParent ? _rippleParent.Get() : Object().Parent(); }
    void SetRippleParent(SceneObject* parent) { _rippleParent = parent; }

    void HandleCreated() override;

private:
    void SetFlag(const std::string& parameter, bool value);

    bool _isShown = true;
    bool _click = false;
    double lastAnimatorChangeTime = 0;
    Ref<SceneObject> _rippleParent;
};

/// Makes a hand tap over and over while its object is active.
class TutorialHandClickAnimator : public Component {
public:
    Ref<TutorialHand> tutorialHand;
    /// Real seconds for which the hand stays pressed.
    float holdDuration = 0;

    void Animate() { StartRoutine(TapForever()); }

    void HandleEnabled() override { Animate(); }
    void HandleStarted() override { tutorialHand->SetRippleParent(Object().Parent()); }

private:
    Routine TapForever();
};

}  // namespace DrelkAssets::Tutorial
