#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

#include <functional>

namespace Rope {

/// One joint of a rope. Its speed is the step from its old position to its present one.
struct VerletNode : Referent {
    explicit VerletNode(Vector2 start) : position(start), oldPosition(start) {}

    Vector2 position;
    Vector2 oldPosition;
};

/// Pins a node to a fixed point or to one that moves.
struct NodeConstraint {
    enum class Mode { Static, Dynamic };

    explicit NodeConstraint(Vector3 position) : mode(Mode::Static), staticPosition(position) {}
    explicit NodeConstraint(std::function<Vector3()> position)
        : mode(Mode::Dynamic), dynamicPosition(std::move(position)) {}

    Vector3 GetPosition() const {
        return mode == Mode::Dynamic && dynamicPosition ? dynamicPosition() : staticPosition;
    }

    Mode mode;
    Vector3 staticPosition;
    std::function<Vector3()> dynamicPosition;
};

}  // namespace Rope
