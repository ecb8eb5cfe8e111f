#pragma once

#include "match3/engine/grid/GridCell.hpp"
#include "platform/core/AnimationCurve.hpp"

class FlyingClearer;
class Match3Runner;

/// How a flyer takes off, flies and lands. The curves run over each phase from 0 to 1, and tilts are degrees.
struct FlightProperties {
    /// How far it takes off, as a share of the distance to the target.
    float relativeTakeoffRadius = 0;
    float maxTakeoffDistance = 0;
    float takeoffDuration = 0;
    AnimationCurve takeoffCurve;
    /// From its own size at 0 to `flyingScale` at 1.
    AnimationCurve takeoffScaleCurve;
    AnimationCurve takeOffTiltCurve;
    /// How far off the way to the target it may set out.
    Vector2 minMaxTakeoffAngle;
    float flyDuration = 0;
    float flyingScale = 1.5f;
    AnimationCurve flyCurve;
    /// From this share of the flight on it comes down, whatever becomes of its target.
    float landingThresold = 0.8f;
    AnimationCurve landingScaleCurve;
    AnimationCurve landingTiltCurve;
};

/// What the flying clearer and the flying combos share: the blast at take-off, and the flight itself.
namespace FlyingClearerHelper {

/// The path of one flight: a cubic curve, of which the take-off covers the first `takeoffT`.
struct FlightData {
    Vector3 startPosition;
    Vector3 targetPosition;
    Vector3 defaultScale;
    Vector3 controlPoint;
    Vector3 secondControlPoint;
    Vector3 takeoffPosition;
    float takeoffT = 0;
};

/// Hits the four neighbours of a cell, with the delays and the effect of the reference clearer. It outlasts short
/// flights, so run it on the persistent host.
Routine ExplodeAdjacent(Ref<Match3::GridCell> cell, Ref<IGridAttacker> attacker,
                        Ref<FlyingClearer> referenceFlyingClearer, bool canExplodeAdjacent, Ref<Match3Runner> runner);

FlightData GetFlightData(const SceneObject& flyer, Vector3 target, const FlightProperties& properties);
Vector3 GetSecondControlPoint(Vector3 start, Vector3 target, Vector3 takeoffPosition, Vector3 controlPoint);

Routine TakeOff(Ref<SceneObject> flyer, FlightData data, Vector3 target, FlightProperties properties);
/// Gives up when `condition` fails before the landing, and calls `onFinished` only when it arrives. Both are optional.
Routine Fly(Ref<SceneObject> flyer, FlightData data, Vector3 target, FlightProperties properties,
            std::function<bool()> condition = {}, Action onFinished = {});

/// The angle between two vectors, negative when the turn from one to the other goes against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

}  // namespace FlyingClearerHelper
