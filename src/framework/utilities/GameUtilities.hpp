#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "platform/core/Lists.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneObject.hpp"

namespace DrelkAssets::Utilities {

/// Searches for components of a type around a point, on the objects that own the colliders there.
class GameUtilities {
public:
    /// Where to look: within a radius, on some layers, and at most `maxAngle` degrees off `forward`.
    struct SearchArea {
        Vector3 position;
        float radius = 0;
        int layerMask = Physics::kAllLayers;
        Vector3 forward = Math::kForward;
        float maxAngle = 180;
    };

    /// From 0 to 180 degrees; 0 for a target at the reference position.
    static float GetTargetAngle(const SceneObject& target, Vector3 referencePosition, Vector3 referenceForward);
    static float GetTargetAngle(const SceneObject& target, const SceneObject& reference);
    static float GetTargetAngle(const ISceneObject& target, Vector3 referencePosition, Vector3 referenceForward);
    static float GetTargetAngle(const ISceneObject& target, const SceneObject& reference);

    template <class T>
    static std::vector<T*> FindTargets(const SearchArea& area) {
        return TargetsAmong<T>(OwnersInSphere(area));
    }

    /// Sees only the first 20 colliders.
    template <class T>
    static std::vector<T*> FindTargetsNonAlloc(const SearchArea& area) {
        return TargetsAmong<T>(OwnersInSphere(area, findTargetColliders));
    }

    /// Looks among the flat colliders.
    template <class T>
    static bool HasTarget(const SearchArea& area) {
        return !TargetsAmong<T>(OwnersInCircle(area)).empty();
    }

    /// Looks among the solid colliders, and sees only the first 5.
    template <class T>
    static bool HasTargetNonAlloc(const SearchArea& area) {
        return !TargetsAmong<T>(OwnersInSphere(area, hasTargetColliders)).empty();
    }

    /// Removes the targets that cannot be seen from `position` for a collider on the obstacle layers.
    template <class T>
    static void RemoveObscuredTargets(std::vector<T*>& targets, int obstacleLayerMask, Vector3 position) {
        std::erase_if(targets, [&](T* target) { return IsObscured(target->Object(), obstacleLayerMask, position); });
    }

private:
    using Owners = std::vector<SceneObject*>;

    template <class T>
    static std::vector<T*> TargetsAmong(const Owners& owners) {
        std::vector<T*> targets;
        for (const SceneObject* owner : owners) {
            if (T* target = owner->Find<T>()) {
                Lists::AddUnique(targets, target);
            }
        }
        return targets;
    }

    static Owners OwnersInSphere(const SearchArea& area);
    static Owners OwnersInSphere(const SearchArea& area, std::span<Collider*> buffer);
    static Owners OwnersInCircle(const SearchArea& area);
    static bool IsObscured(const SceneObject& target, int obstacleLayerMask, Vector3 position);

    // Scratch space: only what a search has just written is ever read.
    static inline std::array<Collider*, 20> findTargetColliders;
    static inline std::array<Collider*, 5> hasTargetColliders;
};

}  // namespace DrelkAssets::Utilities
