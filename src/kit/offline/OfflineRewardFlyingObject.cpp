/*
 * Launches a pooled icon and moves, scales and fades it each frame by its curves until the
 * flight's time is up.
 */
#include "kit/offline/OfflineRewardFlyingObject.hpp"

#include "platform/scene/UiRect.hpp"
#include "platform/ui/Image.hpp"

namespace Kit {

OfflineRewardFlyingObject& OfflineRewardFlyingObject::Create(SceneObject& parent, Ref<Sprite> iconSprite, Vector2 start,
                                                             Vector2 target, Action onReached) {
    auto& flyer = Get<OfflineRewardFlyingObject>(&parent, false);
    flyer.Object().SetAsLastSibling();
    flyer.icon->sprite = iconSprite;
    // Overwritten on every launch, even by an empty action, so that a reused instance does not
    // call the one from its last flight.
    flyer.onTargetReached = std::move(onReached);
    flyer.StartRoutine(flyer.Fly(start, target));
    return flyer;
}

Routine OfflineRewardFlyingObject::Fly(Vector2 start, Vector2 target) {
    const double startTime = Time::PreciseNow();
    while (true) {
        // A flight of no duration lands at once.
        const float t = Math::Progress(static_cast<float>(Time::PreciseNow() - startTime), duration);
        Object().Rect().SetAnchor(start + (target - start) * Math::Clamp01(flyCurve.Evaluate(t)));
        Object().SetLocalScale(Vector3(scaleCurve.Evaluate(t)));
        icon->color = Color::White().WithAlpha(alphaCurve.Evaluate(t));
        // Tested after drawing, so that the curves' end values are applied before the flight
        // stops.
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (onTargetReached) {
        onTargetReached();
    }
    // Switched off last, so that the arrival action still finds the object active.
    Object().SetActive(false);
}

}  // namespace Kit
