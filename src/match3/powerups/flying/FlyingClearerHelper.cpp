/*
 * Computes the path of a flight, moves a flyer along it in two coroutines, and blasts the cells
 * around the starting point. GetFlightData fixes the curve and the share of it that belongs to the
 * take-off. TakeOff then covers that share and Fly the rest, so they run in this order and on the
 * same data. Both pose the flyer through a Pilot once a frame, while ExplodeAdjacent keeps its own
 * timing and shares no state with the flight.
 */
#include "match3/powerups/flying/FlyingClearerHelper.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"

namespace FlyingClearerHelper {
namespace {

/// Poses a flyer on its path. It banks towards the side that its target lies on.
class Pilot {
public:
    // Reads the flyer's position and rotation as they are now. TakeOff and Fly each make their own
    // pilot, so Fly banks on top of whatever tilt the take-off ended with.
    Pilot(SceneObject& flyer, const FlightData& data, Vector3 target)
        : flyer_(flyer), data_(data), target_(target), baseRotation_(flyer.Rotation()) {
        const Vector3 way = target - flyer.Position();
        // Dropping y keeps the axis horizontal. A target to the right gives (0, 0, -1) and one to
        // the left (0, 0, 1), so one tilt curve serves both sides.
        tiltAxis_ = glm::cross(Math::kUp, Math::Normalized(Vector3(way.x, 0, way.z)));
    }

    void Pose(float along, float size, float tilt) const {
        using DrelkAssets::Utilities::MathUtilities::BezierLerp;
        flyer_->SetPosition(
            BezierLerp(data_.startPosition, data_.controlPoint, data_.secondControlPoint, target_, along));
        flyer_->SetLocalScale(data_.defaultScale * size);
        // A zero axis defines no rotation, so the flyer then keeps the one it has.
        if (tiltAxis_ != Vector3(0)) {
            flyer_->SetRotation(Math::AngleAxis(tilt, tiltAxis_) * baseRotation_);
        }
    }

private:
    Ref<SceneObject> flyer_;
    FlightData data_;
    // The end of the curve. Pose reads this and not `data_.targetPosition`, so the caller decides
    // where the flight ends.
    Vector3 target_;
    Quaternion baseRotation_;
    Vector3 tiltAxis_;
};

/// The way to the target turned by `angle`, and then half way towards the vertical.
Vector3 TakeoffDirection(Quaternion flyerRotation, Vector3 way, float angle) {
    const Vector3 turned = Math::Normalized(flyerRotation * Math::RotationZ(angle) * glm::inverse(flyerRotation) * way);
    // The vertical is taken on the side that `turned` already points to. A direction 30 degrees
    // above the horizontal is 60 from it, turns by half of that and ends at 60 above; one 30 below
    // ends at 60 below.
    const float upwards = Math::Sign(turned.y);
    const Vector3 axis = -Math::kForward * upwards;
    return Math::Normalized(Math::AngleAxis(SignedAngle(turned, Math::kUp * upwards, axis) / 2, axis) * turned);
}

// Tries one direction on each side of the way and keeps the one that points higher. The length is
// a share of the distance, up to a cap: 0.3 of 10 with a cap of 2 gives 2.
Vector3 ChooseTakeoffOffset(Quaternion flyerRotation, Vector3 way, const FlightProperties& properties) {
    const Vector2 angles = properties.minMaxTakeoffAngle;
    const Vector3 first = TakeoffDirection(flyerRotation, way, Random::Cosmetic().Range(angles.x, angles.y));
    const Vector3 second = TakeoffDirection(flyerRotation, way, -Random::Cosmetic().Range(angles.x, angles.y));
    const float distance = std::min(properties.relativeTakeoffRadius * glm::length(way), properties.maxTakeoffDistance);
    return (first.y > second.y ? first : second) * distance;
}

}  // namespace

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Math::Angle(from, to) * Math::Sign(glm::dot(axis, glm::cross(from, to)));
}

Routine ExplodeAdjacent(Ref<Match3::GridCell> cell, Ref<IGridAttacker> attacker,
                        Ref<FlyingClearer> referenceFlyingClearer, bool canExplodeAdjacent, Ref<Match3Runner> runner) {
    // Copied before the first wait, so the later steps do not need the reference clearer.
    const float explodeDelay = referenceFlyingClearer->explodeAdjacentDelay;
    const float unoccupyDelay = referenceFlyingClearer->unoccupyAdjacentDelay;
    if (referenceFlyingClearer->explodeAdjacentParticleTemplate) {
        referenceFlyingClearer->explodeAdjacentParticleTemplate->Create(cell->Position());
    }
    if (!canExplodeAdjacent) {
        co_return;
    }

    // Two sets, because the centre is freed at the moment of the hit and the neighbours only after
    // a further delay.
    ReservedCells centre(*attacker.As<Referent>());
    ReservedCells neighbours(*attacker.As<Referent>());
    centre.Add(*cell);
    co_await NextFrame();
    if (!runner) {
        co_return;
    }

    const auto* combo = attacker.As<PowerupCombo>();
    for (Match3::GridCell* next : {cell->GetCellLeft(), cell->GetCellRight(), cell->GetCellUp(), cell->GetCellDown()}) {
        // A neighbour is null beyond the edge of the board. The combo's rule can admit a cell that
        // the powerup rule refuses.
        if (next &&
            (runner->CanCellBeAttackedByPowerup(*next) || (combo && runner->CanCellBeAttackedByCombo(*next, *combo)))) {
            neighbours.Add(*next);
        }
    }
    co_await Seconds(explodeDelay);
    if (!runner) {
        co_return;
    }

    // The list was settled before the delay, so a cell that becomes attackable during it is not
    // hit.
    for (const Ref<Match3::GridCell>& neighbour : neighbours.Cells()) {
        neighbour->ReceiveAttack(*attacker);
    }
    centre.ReleaseAll();
    co_await Seconds(unoccupyDelay);
    neighbours.ReleaseAll();
}

FlightData GetFlightData(const SceneObject& flyer, Vector3 target, const FlightProperties& properties) {
    const Vector3 start = flyer.Position();
    const Vector3 takeoff = start + ChooseTakeoffOffset(flyer.Rotation(), target - start, properties);
    // Both durations must be above 0, since the next step divides by t and by 1 - t. A take-off of
    // 0.25 and a flight of 0.75 give 0.25.
    const float t = properties.takeoffDuration / (properties.takeoffDuration + properties.flyDuration);
    // The middle point of the parabola from start to target that passes the take-off point at t.
    const Vector3 control = (takeoff - (1 - t) * (1 - t) * start - t * t * target) / (2 * t * (1 - t));
    return {.startPosition = start,
            .targetPosition = target,
            .defaultScale = flyer.LocalScale(),
            .controlPoint = control,
            .secondControlPoint = GetSecondControlPoint(start, target, takeoff, control),
            .takeoffPosition = takeoff,
            .takeoffT = t};
}

// Lifts the midpoint of the way, on the take-off's side, by as much as the first control point
// stands off the way. From (0, 0, 0) to (10, 0, 0), with a take-off at (1, 2, 0) and a control
// point at (3, 4, 0), the result is (5, 4, 0).
Vector3 GetSecondControlPoint(Vector3 start, Vector3 target, Vector3 takeoffPosition, Vector3 controlPoint) {
    const Vector3 way = target - start;
    const Vector3 takeoffSide = Math::Normalized(glm::cross(way, glm::cross(takeoffPosition - start, way)));
    const Vector3 nearest = start + way * Math::Progress(glm::dot(controlPoint - start, way), glm::dot(way, way));
    return (start + target) / 2.0f + takeoffSide * glm::distance(controlPoint, nearest);
}

Routine TakeOff(Ref<SceneObject> flyer, FlightData data, Vector3 target, FlightProperties properties) {
    const FxProvider& fx = FxManager::Provider();
    if (fx.flyingClearerFlyAudio) {
        fx.flyingClearerFlyAudio->Play_Flat_Once(*flyer);
    }
    Fx::Vibrate(fx.flyingClearerFlyVibration);

    const Pilot pilot(*flyer, data, target);
    const float startTime = Time::Now();
    for (;;) {
        const float progress = Math::Progress(Time::Now() - startTime, properties.takeoffDuration);
        pilot.Pose(properties.takeoffCurve.Evaluate(progress) * data.takeoffT,
                   Math::Lerp(1.0f, properties.flyingScale, properties.takeoffScaleCurve.Evaluate(progress)),
                   properties.takeOffTiltCurve.Evaluate(progress));
        // Checked after posing, so that the pose for full progress is shown before the routine
        // ends.
        if (progress >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine Fly(Ref<SceneObject> flyer, FlightData data, Vector3 target, FlightProperties properties,
            std::function<bool()> condition, Action onFinished) {
    const Pilot pilot(*flyer, data, target);
    const float startTime = Time::Now();
    for (;;) {
        const float progress = Math::Progress(Time::Now() - startTime, properties.flyDuration);
        const bool isLanding = progress >= properties.landingThresold;
        // Once the landing has begun, a failing condition no longer matters. Before that it ends
        // the flight where it is, without `onFinished`.
        if (condition && !condition() && !isLanding) {
            co_return;
        }
        // Rescales the last part of the flight to 0..1: with a threshold of 0.8, a progress of 0.9
        // gives 0.5.
        const float landing = Math::InverseLerp(properties.landingThresold, 1, progress);
        const float descent = isLanding ? properties.landingScaleCurve.Evaluate(landing) : 0;
        pilot.Pose(Math::LerpUnclamped(data.takeoffT, 1, properties.flyCurve.Evaluate(progress)),
                   Math::LerpUnclamped(properties.flyingScale, 1, descent),
                   properties.landingTiltCurve.Evaluate(progress));
        if (progress >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (onFinished) {
        onFinished();
    }
}

}  // namespace FlyingClearerHelper
