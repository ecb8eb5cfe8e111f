/*
 * Builds the hands that show the player where to tap or drag. A glove picture hovers, comes down
 * and lifts again under an animator with two parameters, one for showing and one for clicking, and
 * the end of a press is reported through an event listener. The tapping and the dragging hand put
 * different drivers on the same glove. The pointing hand wraps a tapping hand in a group that a
 * manager shows and sends to its targets. All of it runs in unscaled time, so a stopped game clock
 * doesn't freeze it.
 */
#include "content/framework/TutorialHands.hpp"

#include "content/framework/Tutorials.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/helpers/AnimationEventListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Templates.hpp"

using namespace DrelkAssets::Tutorial;
using namespace Widgets;

namespace {

// These names tie the conditions of the animators to the components that set them, so both sides
// have to use the same constants.
constexpr const char* kShown = "IsShown";
constexpr const char* kClick = "Click";

// In fractions of the glove picture. As the pivot, it puts the fingertip at the object's origin,
// so tilting and scaling leave the tip where it points.
constexpr Vector2 kFingertip{0.37f, 0.93f};
constexpr float kTilt = 28;
/// Where the fingertip hovers before it comes down.
constexpr Vector2 kHover{34, -46};
constexpr float kHoverScale = 1.12f;
constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.42f;
constexpr float kReleaseTime = 0.36f;

/// Turns a hand that points near the bottom or the right edge, so that it stays on the screen.
class HandTurner final : public Component {
public:
    void HandleFrame() override {
        constexpr Vector2 kRoomEnds{0.8f, 0.12f};
        constexpr float kSideways = 70;
        // The parent carries the target in its anchors, as fractions of the area around it. A
        // target at (0.9, 0.05) is past both limits: the hand is mirrored and turned by -70
        // degrees.
        const Vector2 target = Object().Parent()->Rect().AnchorMin();
        const float side = target.x > kRoomEnds.x ? -1 : 1;
        Object().SetLocalScale({side, 1, 1});
        Object().SetLocalAngle(target.y < kRoomEnds.y ? side * kSideways : 0);
    }
};

void BuildRipple(SceneObject& root) {
    constexpr float kLife = 0.55f;
    root.Add<TutorialHandRipple>();
    Image& ring = AddImage(root, "ui/tutorial/ripple", Sized(220));
    // The ring grows from 55 to 220 units while it fades, then the whole ripple is switched off,
    // not destroyed.
    const Clip spread = Clip("Spread")
                            .On(ring)
                            .Scale(Keys::Ramp(0.25f, 1, kLife, Ease::Out))
                            .Alpha(Keys::Ramp(1, 0, kLife, Ease::In))
                            .AtEnd(root, &SceneObject::SetActive, false);
    Animate(root, spread).unscaledTime = true;
}

TutorialHandRipple& RippleTemplate() {
    return DefineTemplate<TutorialHandRipple>("HandRipple", BuildRipple);
}

/// A dragging hand leaves its ripple on the tutorial's canvas, which lies below the pieces that it drags.
TutorialHandRipple& RaisedRippleTemplate() {
    return DefineTemplate<TutorialHandRipple>("RaisedHandRipple", [](SceneObject& root) {
        BuildRipple(root);
        AttachCanvas(root, TutorialOrder::kRipple);
    });
}

Animator& AttachHandAnimator(SceneObject& root, Image& glove, AnimationEventListener& listener) {
    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    // Hidden has no condition, so it is the state to fall back to whenever kShown is off.
    animator.Add(Clip("Hidden").On(glove).Alpha({{0, 0}})).FadeIn(kReleaseTime);
    animator.Add(Clip("Shown").On(glove).Alpha({{0, 1}})).While(kShown).FadeIn(kPressTime / 3);

    // Pressing has a layer of its own, so that it runs independently of the fade on the first
    // layer.
    constexpr int kPressLayer = 1;
    const Clip press = Clip("Press")
                           .On(glove)
                           .Position({{0, kHover}, {kPressTime, {}, Ease::In}})
                           .Scale(Keys::Ramp(kHoverScale, kPressedScale, kPressTime, Ease::In))
                           .AtEnd(listener, &AnimationEventListener::DefaultEventHandler);
    // Release starts at the place and scale where Press ends, and ends where Press starts. Change
    // one and the other has to follow, or the glove jumps between taps.
    const Clip release = Clip("Release")
                             .On(glove)
                             .Position({{0, {}}, {kReleaseTime, kHover, Ease::Out}})
                             .Scale(Keys::Ramp(kPressedScale, kHoverScale, kReleaseTime, Ease::Out));
    animator.Add(release, kPressLayer);
    animator.Add(press, kPressLayer).While(kClick);
    return animator;
}

TutorialHand& AttachHand(SceneObject& root, TutorialHandRipple& ripple) {
    Image& glove = AddImage(root, "ui/tutorial/hand", Sized(220, 260));
    glove.Rect().SetPivot(kFingertip);
    glove.Object().SetLocalAngle(kTilt);

    auto& listener = root.Add<AnimationEventListener>();
    Animator& animator = AttachHandAnimator(root, glove, listener);
    auto& hand = root.Add<TutorialHand>();
    hand.animator = animator;
    hand.isShownAnimatorParameter = kShown;
    hand.clickAnimatorParameter = kClick;
    hand.clickedAnimationEventListener = listener;
    hand.rippleTemplate = ripple;
    return hand;
}

void BuildTappingHand(SceneObject& root) {
    TutorialHand& hand = AttachHand(root, RippleTemplate());
    auto& tapper = root.Add<TutorialHandClickAnimator>();
    tapper.tutorialHand = hand;
    tapper.holdDuration = 0.35f;
}

void BuildDraggingHand(SceneObject& root) {
    AttachCanvas(root, TutorialOrder::kHand);
    auto& dragger = root.Add<TutorialHandDragManager>();
    // The hand is a child, so its animator and listener stay apart from the dragger on the root.
    dragger.tutorialHand = AttachHand(root.AddChild("Hand"), RaisedRippleTemplate());
    dragger.dragDuration = 0.85f;
    dragger.dragCurve = {{0.1f, 0}, {0.85f, 1}};
}

}  // namespace

TutorialHandClickAnimator& TappingHandTemplate() {
    return DefineTemplate<TutorialHandClickAnimator>("TappingHand", BuildTappingHand);
}

TutorialHandDragManager& DraggingHandTemplate() {
    return DefineTemplate<TutorialHandDragManager>("DraggingHand", BuildDraggingHand);
}

TutorialHandClickManager& AddPointingHand(TutorialProvider& provider) {
    SceneObject& root = AddGroup(provider.Object(), "PointingHand", Sized(0));
    AttachCanvas(root, TutorialOrder::kHand);
    SceneObject& hand = Instantiate(TappingHandTemplate(), &root).Object();
    // The turner changes the hand object while the press clips change the glove inside it, so
    // neither overwrites the other.
    hand.Add<HandTurner>();
    hand.SetActive(false);

    // The animator sits on the group, which stays active, and not on the hand that it switches on
    // and off.
    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    animator.Add(Clip("Hidden").On(hand).Active({{0, false}}));
    animator.Add(Clip("Shown").On(hand).Active({{0, true}})).While(kShown);

    auto& manager = root.Add<TutorialHandClickManager>();
    manager.tutorialProvider = provider;
    manager.animator = animator;
    manager.isShownAnimatorParameter = kShown;
    manager.targetSwitchDuration = 0.3f;
    manager.targetSwitchCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    return manager;
}
