#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

#include <vector>

class Collider2D;

namespace Rope {

enum class ColliderType { Circle, Box, None };

/// A collider as it stood at the rope's last look around, and the nodes that were near it.
/// The collider's offset plays no part.
struct CollisionInfo {
    void Capture(const Collider2D& collider);
    /// The nearest point outside the collider; the point itself when it is outside already.
    Vector2 PushOut(Vector2 point) const;

    Identity id;
    ColliderType colliderType = ColliderType::None;
    /// A box's size, or a circle's radius twice.
    Vector2 colliderSize;
    Vector2 position;
    Vector2 scale;
    Matrix4 wtl{1};
    Matrix4 ltw{1};
    std::vector<int> collidingNodes;

private:
    Vector2 PushOutOfCircle(Vector2 point) const;
    Vector2 PushOutOfBox(Vector2 point) const;
};

}  // namespace Rope
