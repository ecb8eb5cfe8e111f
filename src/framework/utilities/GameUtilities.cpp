/*
 * Finds the owners of colliders near a point that lie within an angle of a forward direction, and
 * tells whether an obstacle stands between a point and a target. The searches differ only in their
 * physics query and share one angle filter.
 */
#include "framework/utilities/GameUtilities.hpp"

#include "framework/utilities/PhysicsUtilities.hpp"

namespace DrelkAssets::Utilities {
namespace {

template <class Colliders>
std::vector<SceneObject*> OwnersWithinAngle(const Colliders& colliders, const GameUtilities::SearchArea& area) {
    std::vector<SceneObject*> owners;
    for (const auto* collider : colliders) {
        // Duplicates are kept: colliders that share an owner add it once each.
        SceneObject& owner = PhysicsUtilities::GetMainSceneObject(*collider);
        // The angle is taken to the owner's position, not the collider's, and to either side of
        // forward: a maxAngle of 45 accepts a cone 90 degrees wide.
        if (GameUtilities::GetTargetAngle(owner, area.position, area.forward) <= area.maxAngle) {
            owners.push_back(&owner);
        }
    }
    return owners;
}

}  // namespace

float GameUtilities::GetTargetAngle(const SceneObject& target, Vector3 referencePosition, Vector3 referenceForward) {
    // The cap keeps rounding from giving slightly more than 180, so a maxAngle of 180 also accepts
    // an owner directly behind.
    return std::min(Math::Angle(referenceForward, target.Position() - referencePosition), 180.0f);
}

float GameUtilities::GetTargetAngle(const SceneObject& target, const SceneObject& reference) {
    return GetTargetAngle(target, reference.Position(), reference.Forward());
}

float GameUtilities::GetTargetAngle(const ISceneObject& target, Vector3 referencePosition, Vector3 referenceForward) {
    return GetTargetAngle(target.GetSceneObject(), referencePosition, referenceForward);
}

float GameUtilities::GetTargetAngle(const ISceneObject& target, const SceneObject& reference) {
    return GetTargetAngle(target.GetSceneObject(), reference);
}

GameUtilities::Owners GameUtilities::OwnersInSphere(const SearchArea& area) {
    return OwnersWithinAngle(Physics::OverlapSphere(area.position, area.radius, area.layerMask), area);
}

GameUtilities::Owners GameUtilities::OwnersInSphere(const SearchArea& area, std::span<Collider*> buffer) {
    const int count = Physics::OverlapSphere(area.position, area.radius, buffer, area.layerMask);
    // Only the first count entries were filled by this query; the rest of the buffer may hold old
    // pointers.
    return OwnersWithinAngle(buffer.first(count), area);
}

GameUtilities::Owners GameUtilities::OwnersInCircle(const SearchArea& area) {
    // The query ignores z, but the angle filter still uses the full position.
    return OwnersWithinAngle(Physics::OverlapCircle(Vector2(area.position), area.radius, area.layerMask), area);
}

bool GameUtilities::IsObscured(const SceneObject& target, int obstacleLayerMask, Vector3 position) {
    const Vector3 toTarget = target.Position() - position;
    // The ray ends at the target's position, so an obstacle behind it does not count.
    return Physics::Raycast({position, Math::Normalized(toTarget)}, glm::length(toTarget), obstacleLayerMask)
        .has_value();
}

}  // namespace DrelkAssets::Utilities
