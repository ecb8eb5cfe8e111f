#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Routine.hpp"

namespace Kit {

/// A pooled object that flies once from one point to another over a bump, tilted about the line by a random angle,
/// and goes back to its pool where it lands.
class FlyingObject : public PooledComponent {
public:
    float duration = 0;
    /// The share of the way covered, over the flight's time from 0 to 1.
    AnimationCurve flyCurve;
    AnimationCurve scaleCurve;
    /// How high the bump stands, over the flight's time, in `heightMultiplier`s.
    AnimationCurve heightCurve;
    /// The bump leans about the line by an angle between x and y degrees: 0 is straight up.
    Vector2 heightOffsetAngleRange;
    float heightMultiplier = 1;
    Action onTargetReached;

    /// Called on the template: an active instance of its pool, on its way.
    FlyingObject& Create(Vector3 startPosition, Vector3 endPosition, Action onTargetReached);

private:
    Routine Fly(Vector3 startPosition, Vector3 endPosition);
};

}  // namespace Kit
