/*
 * Flies a star along a straight line while a smoothed sideways offset makes it weave, then reports
 * its arrival and destroys it. Create copies the template and starts the routine that does all of
 * this.
 */
#include "merge/areas/MergeStarFlyer.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"

#include <utility>

namespace {

constexpr float kScatterRadius = 35;
constexpr float kScatterShareAtStart = 0.4f;
constexpr float kSlowestFactor = 0.85f;
constexpr float kFastestFactor = 1.1f;
constexpr float kLeastFirstOffset = 0.5f;
constexpr float kLeastLaterOffset = 0.3f;
constexpr float kOffsetShareAtStart = 0.05f;
constexpr float kArrivalDistance = 1;

}  // namespace

MergeStarFlyer& MergeStarFlyer::Create(int sortingOrder, SceneObject& parent, Vector3 start,
                                       const SceneObject& destination, Action onArrived) const {
    MergeStarFlyer& star = Instantiate(*this, &parent);
    star.canvas->sortingOrder = sortingOrder;
    star._trailRenderer->sortingOrder = sortingOrder;
    // The destination's position is read once here, so the star does not follow it if it moves
    // later.
    star.StartRoutine(star.Fly(start, destination.Position(), std::move(onArrived)));
    return star;
}

// The size and the side are drawn separately, which keeps the offset away from the middle: a share
// of 0.3 of 100 gives 30 to 100 to either side.
float MergeStarFlyer::DrawOffsetSize(float leastShare) const {
    const float size = Random::Range(leastShare * offsetMaxSize, offsetMaxSize);
    return Random::Range(-1, 1) < 0 ? -size : size;
}

float MergeStarFlyer::DrawInterval() const {
    return Random::Range(changeDirectionIntervalRange.x, changeDirectionIntervalRange.y);
}

Routine MergeStarFlyer::Fly(Vector3 start, Vector3 destination, Action onArrived) {
    // The flight direction turned by a quarter: from (0, 0) to (100, 0) it gives (0, 1).
    const Vector3 side = Math::Normalized(Vector3(start.y - destination.y, destination.x - start.x, 0));
    const Vector3 scatter(Vector2(Random::InsideUnitSphere()) * kScatterRadius, 0);
    const Vector3 target = destination + scatter;
    // Both ends shift the same way, the start by less: a scatter of (10, 20) moves the start by
    // (4, 8).
    start += scatter * kScatterShareAtStart;
    Object().SetPosition(start);

    const float speedFactor = Random::Range(kSlowestFactor, kFastestFactor);
    float interval = DrawInterval();
    float targetOffset = DrawOffsetSize(kLeastFirstOffset);
    float offset = targetOffset * kOffsetShareAtStart;
    float offsetVelocity = 0;
    float sinceSwerve = 0;
    float progress = 0;
    Vector3 onLine = start;
    // The distance is measured from the swerving position, so offsetMultiplierCurve must bring the
    // offset below one unit at progress 1, or the loop does not end.
    while (glm::distance(Object().Position(), target) > kArrivalDistance) {
        const float delta = Time::Delta();
        // The point on the line is kept apart from the shown position, so swerves do not add up.
        onLine = Math::MoveTowards(onLine, target, speedCurve.Evaluate(progress) * speedFactor * delta);
        if (sinceSwerve >= interval) {
            // The surplus carries over: 0.52 seconds against an interval of 0.5 leaves 0.02.
            sinceSwerve -= interval;
            targetOffset = DrawOffsetSize(kLeastLaterOffset);
            interval = DrawInterval();
        }
        sinceSwerve += delta;
        offset = Math::SmoothDamp(offset, targetOffset, offsetVelocity, offsetSmoothTime, delta);
        progress = glm::distance(onLine, start) / glm::distance(target, start);
        Object().SetPosition(onLine + side * offset * offsetMultiplierCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // Destruction comes last, as the effect still reads the star's position.
    reachPs->Create(Object().Position(), reachPs->Object().Rotation());
    onArrived();
    Object().Destroy();
}
