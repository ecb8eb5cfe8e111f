/*
 * Finds the object behind a collider, solid or flat, through one shared search up the parents for
 * a body. Colliders on several child parts thus lead to the same object.
 */
#include "framework/utilities/PhysicsUtilities.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics.hpp"

namespace DrelkAssets::Utilities::PhysicsUtilities {
namespace {

SceneObject& OwnerOf(const Component& collider) {
    const PhysicsBody* body = collider.Object().FindInParents<PhysicsBody>();
    return body ? body->Object() : collider.Object();
}

}  // namespace

SceneObject& GetMainSceneObject(const Collider& collider) {
    return OwnerOf(collider);
}

// The hit must hold a collider, because it is dereferenced unchecked; only the pointer overload
// below accepts null.
SceneObject& GetMainSceneObject(const RaycastHit& hit) {
    return OwnerOf(*hit.collider);
}

SceneObject& GetMainSceneObject(const Collider2D& collider) {
    return OwnerOf(collider);
}

SceneObject* GetMainSceneObject(const Collider2D* hit) {
    return hit ? &OwnerOf(*hit) : nullptr;
}

}  // namespace DrelkAssets::Utilities::PhysicsUtilities
