/*
 * Takes an instance from the pool and flies it along a line with a raised, tilted bump, sampling
 * its curves by elapsed time each frame. Create stores the callback before it starts the routine,
 * which calls it on landing and then deactivates the object.
 */
#include "kit/splash/FlyingObject.hpp"

#include "platform/core/Random.hpp"

namespace Kit {

FlyingObject& FlyingObject::Create(Vector3 startPosition, Vector3 endPosition, Action onTargetReached) {
    auto& instance = Get<FlyingObject>();
    instance.onTargetReached = std::move(onTargetReached);
    instance.StartRoutine(instance.Fly(startPosition, endPosition));
    return instance;
}

Routine FlyingObject::Fly(Vector3 startPosition, Vector3 endPosition) {
    const Vector3 direction = endPosition - startPosition;
    const float angle = Random::Cosmetic().Range(heightOffsetAngleRange.x, heightOffsetAngleRange.y);
    const Quaternion tilt = Math::AngleAxis(angle, direction);
    const float startTime = Time::Now();
    for (;;) {
        const float t = Math::Progress(Time::Now() - startTime, duration);
        const float share = Math::Clamp01(flyCurve.Evaluate(t));
        const Vector3 bump = tilt * (Math::kUp * (heightCurve.Evaluate(t) * heightMultiplier));
        Object().SetPosition(startPosition + direction * share + bump);
        Object().SetLocalScale(scaleCurve.Evaluate(t));
        // Tested after posing, so the curves' values at the end are applied before the flight
        // stops.
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    // Calls a copy, so the handler stays alive even if the call replaces the member.
    if (const Action reached = onTargetReached) {
        reached();
    }
    Object().SetActive(false);
}

}  // namespace Kit
