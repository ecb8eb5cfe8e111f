#pragma once

#include "framework/pools/PooledComponent.hpp"

namespace Kit {

/// Keeps its object at an offset from a target and turned as it says, easing after it as the target moves. It moves
/// in real time, so a paused game does not leave it behind, and stays where it is while it has no target.
class ObjectFollower : public PooledComponent {
public:
    /// In which step of the frame it moves: after the others have moved their objects, or with them.
    enum class ModeEnum { lateUpdate = 0, update = 1 };

    /// Where it stands and how it is turned, each in the world's axes or in the target's own.
    struct Properties {
        ::Space positionSpace = ::Space::World;
        /// Along the target's right, up and forward axes in its own space.
        Vector3 positionOffset{0, 0, 0};
        ::Space rotationSpace = ::Space::World;
        /// Euler angles in degrees; in the target's own space they follow its rotation.
        Vector3 rotation{0, 0, 0};

        ::Space PositionSpace() const { return positionSpace; }
        Vector3 PositionOffset() const { return positionOffset; }
        void SetPositionOffset(Vector3 offset) { positionOffset = offset; }
        ::Space RotationSpace() const { return rotationSpace; }
        Vector3 Rotation() const { return rotation; }
    };

    Ref<SceneObject> target;
    Properties properties;
    /// About how long it takes to catch up, in seconds.
    float smoothTime = 0.1f;
    ModeEnum mode = ModeEnum::lateUpdate;
    Vector3 positionVelocity{0, 0, 0};
    /// The state of the rotation's spring, in the rotation's order (x, y, z, w).
    Vector4 rotationVelocity{0, 0, 0, 1};

    const Ref<SceneObject>& Target() const { return target; }
    void SetTarget(Ref<SceneObject> newTarget) { target = std::move(newTarget); }

    /// Called on the template: an active instance from its pool that follows `target`.
    ObjectFollower& Create(Ref<SceneObject> target);

    /// Where it is heading for and how it is to be turned there, with the target where it is now.
    Vector3 GoalPosition() const;
    Quaternion GoalRotation() const;

protected:
    void HandleFrame() override;
    void HandleLateFrame() override;

private:
    void Follow();
};

}  // namespace Kit
