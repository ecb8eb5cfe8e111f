#pragma once

#include "kit/movement/Movement.hpp"

class NavMeshAgent;

namespace DrelkAssets::Navigation {

/// Walks to the destination it is told over the navigation mesh, by the agent on its own object. Its speed, ratio,
/// turning and switch go straight into the agent; a walker held at a ratio of 0 stops dead rather than sliding on.
class PositionalMovement_NavMesh : public PositionalMovement {
public:
    /// Destinations nearer than this (squared) to the present one are taken for it, so that asking for the same place
    /// every frame does not set the path finding off again each time.
    static constexpr float kSameDestinationSquared = 0.05f;

    /// The lowest and the highest avoidance priority, both included, that the agent may draw when it starts.
    glm::ivec2 avoidancePriorityRange{50, 50};

    void SetLinearSpeed(float speed) override;
    void SetAngularSpeed(float speed) override;
    void SetCanMove(bool canMove) override;
    void SetLinearSpeedRatio(float ratio) override;
    bool IsMoving() const override;
    void TeleportToPosition(Vector3 position) override;
    void LookAt(Vector3 position) override;
    void GradualLookAt(Vector3 position) override;

    Vector3 Destination() const override;
    void SetDestination(Vector3 destination) override;

    /// Eases the agent into its speed, at the speed squared so that it is up to speed in 1 / speed seconds, or lets it
    /// stop and start at once while it has no speed or is held at a ratio of 0.
    virtual void SetAcceleration();

    /// The agent on its own object, found on first use; none is a wiring fault.
    NavMeshAgent& Agent() const;

protected:
    void HandleStarted() override;

private:
    void PushSpeed();

    mutable Ref<NavMeshAgent> _navMeshAgent;
};

}  // namespace DrelkAssets::Navigation
