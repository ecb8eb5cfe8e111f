#pragma once

#include "kit/movement/Movement.hpp"

class NavMeshAgent;

namespace DrelkAssets::Navigation {

/// Walks the way it is told over the navigation mesh, by nudging the agent on its own object every frame and turning
/// its object to face that way. The agent keeps it on the mesh and out of the walls.
class DirectionalMovement_NavMesh : public DirectionalMovement {
public:
    void SetLinearSpeed(float speed) override;
    void SetAngularSpeed(float speed) override;
    void SetCanMove(bool canMove) override;
    bool IsMoving() const override;
    void TeleportToPosition(Vector3 position) override;
    void LookAt(Vector3 position) override;
    void GradualLookAt(Vector3 position) override;

    Vector3 MovementDirection() const override { return movementDirection_; }
    void SetMovementDirection(Vector3 direction) override { movementDirection_ = direction; }

    /// The agent on its own object, found on first use; none is a wiring fault.
    NavMeshAgent& Agent() const;

protected:
    void HandleFrame() override;

private:
    mutable Ref<NavMeshAgent> _navMeshAgent;
    Vector3 movementDirection_{0, 0, 0};
};

}  // namespace DrelkAssets::Navigation
