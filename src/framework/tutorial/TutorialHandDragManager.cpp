/*
 * Shows a hand that presses at one target, drags to another, lets go and begins again. Create
 * prepares a pooled copy and starts the loop, which moves the whole instance by its anchors while
 * the hand plays its own animation. Losing a target ends the movement, but the hand is still
 * released and hidden before the loop stops.
 */
#include "framework/tutorial/TutorialHandDragManager.hpp"

#include "framework/tutorial/TutorialHand.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

namespace DrelkAssets::Tutorial {

TutorialHandDragManager& TutorialHandDragManager::Create(const TutorialHandTarget& start,
                                                         const TutorialHandTarget& finish,
                                                         DrelkAssets::Tutorial::TutorialProvider& provider,
                                                         ::Camera* camera) {
    auto& instance = Get<TutorialHandDragManager>(&provider.TutorialCanvas().Object(), true);
    instance.StartTarget = start;
    instance.FinishTarget = finish;
    // The member hides the class of the same name, hence the leading colons.
    instance.Camera = camera ? camera : ::Camera::Main();
    instance.TutorialProvider = provider;
    instance.Object().Rect().SetAnchoredPosition({});
    instance.Object().SetLocalScale(1);
    // Ripples go beside the instance rather than below it, so they stay where the press was while
    // the hand moves away.
    instance.tutorialHand->SetRippleParent(instance.Object().Parent());
    // Comes last, as the loop reads the targets, camera and provider set above.
    instance.Animate();
    return instance;
}

Vector3 TutorialHandDragManager::GetTargetViewportPosition(const TutorialHandTarget& target) const {
    return target.GetViewportPosition(Camera, TutorialProvider->TutorialCanvasRectTransform());
}

void TutorialHandDragManager::SetAnchors(float x, float y) {
    Object().Rect().SetAnchor({x, y});
}

void TutorialHandDragManager::PlaceAlongDrag(float share) {
    // Both ends are projected on every call, so the path follows moving targets. With ends at x
    // 0.2 and 0.6, a share of 0.25 gives 0.3.
    const Vector3 point =
        Math::Lerp(GetTargetViewportPosition(StartTarget), GetTargetViewportPosition(FinishTarget), share);
    SetAnchors(point.x, point.y);
}

Routine TutorialHandDragManager::DragForever() {
    while (HasTargets()) {
        tutorialHand->SetIsShown(true);
        tutorialHand->SetClick(true);
        // Holds the hand on the start target until the press has played, following that target if
        // it moves.
        while (HasTargets() && tutorialHand->IsAnimating()) {
            PlaceAlongDrag(0);
            co_await NextFrame();
        }
        co_await Drag();
        tutorialHand->SetClick(false);
        tutorialHand->SetIsShown(false);
        // Does not ask for targets, so the hand can finish fading after one is destroyed.
        co_await While([this] { return tutorialHand->IsAnimating(); });
    }
}

Routine TutorialHandDragManager::Drag() {
    const float start = Time::RealNow();
    while (HasTargets()) {
        const float t = Math::Progress(Time::RealNow() - start, dragDuration);
        PlaceAlongDrag(dragCurve.Evaluate(t));
        // Tested after placing the hand, so the end of the curve is shown before the drag returns.
        if (t >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace DrelkAssets::Tutorial
