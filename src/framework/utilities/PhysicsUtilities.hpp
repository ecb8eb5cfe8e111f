#pragma once

class Collider;
class Collider2D;
class SceneObject;
struct RaycastHit;

/// The object that a collider stands for: that of its body when it has one, else its own.
namespace DrelkAssets::Utilities::PhysicsUtilities {

SceneObject& GetMainSceneObject(const Collider& collider);
SceneObject& GetMainSceneObject(const RaycastHit& hit);
SceneObject& GetMainSceneObject(const Collider2D& collider);
/// For the result of a flat query, which is null when nothing was hit.
SceneObject* GetMainSceneObject(const Collider2D* hit);

}  // namespace DrelkAssets::Utilities::PhysicsUtilities
