#pragma once

#include "kit/movement/Movement.hpp"

class RigidBody;

namespace DrelkAssets::Navigation {

/// Walks the way it is told by setting the speed of the rigid body on its own object, every physics step, and keeps
/// off edges: it feels for ground a little ahead and, finding none, tries turning aside further and further, so that a
/// walker pressed against a cliff slides along its rim, slower the more it turns, and stops where no way is left.
/// Gravity alone moves it up and down.
class DirectionalMovement_Physics : public DirectionalMovement {
public:
    /// How far ahead of the body the ground is felt for.
    float radius = 0.5f;
    /// The ground's layers; none walks anywhere without feeling for ground.
    int groundLayerMask = 0;
    /// Degrees between one way tried and the next. At 0 or below only straight ahead is tried.
    float stayOnGroundStep = 0;
    /// Degrees: the widest turn aside that is tried, not included. At 0 or below, with ground layers, no way is tried,
    /// not even straight on, and the walker stays put.
    float stayOnGroundMaxAngle = 0;
    /// The body on its own object, taken when this is created.
    Ref<RigidBody> rigidbody;

    bool IsMoving() const override;
    void TeleportToPosition(Vector3 position) override;
    void LookAt(Vector3 position) override;
    void GradualLookAt(Vector3 position) override;

    Vector3 MovementDirection() const override { return movementDirection_; }
    void SetMovementDirection(Vector3 direction) override { movementDirection_ = direction; }

    /// How far a ground ray starts above the point felt, and how far down it reaches.
    static constexpr float kProbeHeight = 1;
    static constexpr float kProbeLength = 4;

protected:
    void HandleCreated() override;
    void HandleFixedStep() override;

private:
    struct Way {
        Vector3 direction;
        float deflection = 0;
        bool grounded = true;
    };

    /// The way to go this step: straight on, or the nearest turn aside that leads over ground.
    Way FindWay() const;
    bool HasGroundAlong(Vector3 direction) const;
    void Stand();

    Vector3 movementDirection_{0, 0, 0};
};

}  // namespace DrelkAssets::Navigation
