#pragma once

#include "platform/physics/Collider.hpp"
#include "platform/physics/Collider2D.hpp"

#include <limits>
#include <span>

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, as they stand now. A layer mask has bit `1 << layer` set
/// for each layer that counts. Lists come in the order in which the colliders were enabled.
namespace Physics {

constexpr int kAllLayers = ~0;

/// The nearest hit. A ray without a direction hits nothing.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = kAllLayers);

bool CheckSphere(Vector3 position, float radius, int layerMask = kAllLayers);
std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers);
std::vector<Collider2D*> OverlapCircle(Vector2 position, float radius, int layerMask = kAllLayers);

// These fill as much of a buffer as they can, and return how much that was.
int OverlapSphere(Vector3 position, float radius, std::span<Collider*> buffer, int layerMask = kAllLayers);
int OverlapCircle(Vector2 position, float radius, std::span<Collider2D*> buffer, int layerMask = kAllLayers);

}  // namespace Physics
