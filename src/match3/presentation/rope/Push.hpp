#pragma once

#include "match3/presentation/rope/VerletNode.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Routine.hpp"

namespace Rope {

/// A nudge that moves one node of a rope for a while.
struct Push {
    Push() = default;
    Push(float magnitude, Vector2 direction) : magnitude(magnitude), direction(direction) {}
    explicit Push(Vector2 force) : Push(glm::length(force), Math::Normalized(force)) {}

    /// The routine has its own copy of the push. It runs its time out even when the rope has let the node go.
    Routine Apply(Ref<VerletNode> node, Action onFinished = {}) const;

    /// World units a second.
    float magnitude = 0;
    Vector2 direction;
    float duration = 0;
    /// Over the time from 0 to 1.
    AnimationCurve multiplierOverTime = AnimationCurve::Constant(1);
};

}  // namespace Rope
