#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Canvas;
class PooledParticleSystem;
class TrailRenderer;

/// A star that weaves its way from a merge to a lock.
class MergeStarFlyer : public Component {
public:
    Ref<Canvas> canvas;
    Ref<TrailRenderer> _trailRenderer;
    /// How far it may stray to either side of the straight way.
    float offsetMaxSize = 100;
    /// The least and the most seconds between swerves.
    Vector2 changeDirectionIntervalRange;
    /// How much of the straying shows, by the share of the way covered.
    AnimationCurve offsetMultiplierCurve;
    float offsetSmoothTime = 0;
    /// World units each second, by the share of the way covered. It must stay above 0.
    AnimationCurve speedCurve;
    Ref<PooledParticleSystem> reachPs;

    /// Called on the template.
    MergeStarFlyer& Create(int sortingOrder, SceneObject& parent, Vector3 start, const SceneObject& destination,
                           Action onArrived) const;

private:
    Routine Fly(Vector3 start, Vector3 destination, Action onArrived);
    float DrawOffsetSize(float leastShare) const;
    float DrawInterval() const;
};
