#pragma once

#include "platform/physics/Collider.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/RigidBody.hpp"

#include <limits>
#include <span>

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
    /// The outward face that was met there, of unit length.
    Vector3 normal;
};

/// Questions about the enabled colliders, triggers included, as they stand now. A layer mask has bit `1 << layer` set
/// for each layer that counts. Lists come in the order in which the colliders were enabled. Once a scene has a
/// simulation (see RigidBody.hpp), boxes there have their edges rounded by a few hundredths of a unit, and a size or
/// radius written into a collider may count only from the next fixed step or move of anything.
///
///     const auto ground = Physics::Raycast({feet + Math::kUp, -Math::kUp}, 4, groundLayers);
///     if (ground && glm::dot(ground->normal, Math::kUp) > std::cos(glm::radians(maxSlope))) { ... }
namespace Physics {

constexpr int kAllLayers = ~0;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The nearest hit. A ray without a direction hits nothing.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kInfinity, int layerMask = kAllLayers);

/// The nearest collider that a box meets when it moves from `center` along `direction`; `distance` is how far the box
/// went, and `point` where it touched. What the box overlaps where it starts is not met.
std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                  Quaternion orientation = Quaternion(), float maxDistance = kInfinity,
                                  int layerMask = kAllLayers);

bool CheckSphere(Vector3 position, float radius, int layerMask = kAllLayers);
std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers);
std::vector<Collider2D*> OverlapCircle(Vector2 position, float radius, int layerMask = kAllLayers);

// These fill as much of a buffer as they can, and return how much that was.
int OverlapSphere(Vector3 position, float radius, std::span<Collider*> buffer, int layerMask = kAllLayers);
int OverlapCircle(Vector2 position, float radius, std::span<Collider2D*> buffer, int layerMask = kAllLayers);

// What bodies feel, and which layers meet, for the rest of the run. Queries take no notice of these.

/// The acceleration of every body that uses gravity; it starts at 9.81 downwards.
Vector3 Gravity();
void SetGravity(Vector3 gravity);
/// Whether bodies and colliders of the two layers bump into each other and touch each other's triggers. At first all
/// do.
bool LayersCollide(int layer, int otherLayer);
void SetLayersCollide(int layer, int otherLayer, bool collide);

}  // namespace Physics
