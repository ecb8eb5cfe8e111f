#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Navigation {

/// Walks its object: how fast, how quickly it turns, and whether it may move at all. Status effects slow or stop it
/// through its speed ratio; animators read its speed and whether it moves.
class Movement : public Component {
public:
    Event<> LinearSpeedChanged;
    Event<> AngularSpeedChanged;

    /// Units a second.
    float linearSpeed = 0;
    /// Degrees a second.
    float angularSpeed = 0;

    virtual float LinearSpeed() const { return linearSpeed; }
    virtual void SetLinearSpeed(float speed);
    virtual float AngularSpeed() const { return angularSpeed; }
    virtual void SetAngularSpeed(float speed);
    virtual bool CanMove() const { return canMove_; }
    virtual void SetCanMove(bool canMove) { canMove_ = canMove; }
    virtual bool IsMoving() const = 0;
    /// A multiplier on the linear speed: 0 stops the walker.
    virtual float LinearSpeedRatio() const { return linearSpeedRatio_; }
    virtual void SetLinearSpeedRatio(float ratio) { linearSpeedRatio_ = ratio; }
    virtual void TeleportToPosition(Vector3 position) = 0;
    virtual void LookAt(Vector3 position) = 0;
    virtual void GradualLookAt(Vector3 position) = 0;

    float FinalLinearSpeed() const { return LinearSpeed() * LinearSpeedRatio(); }

private:
    bool canMove_ = true;
    float linearSpeedRatio_ = 1;
};

/// A mover that is told which way to walk, every frame. Zero stands still; the vector's length scales the speed.
class DirectionalMovement : public Movement {
public:
    virtual Vector3 MovementDirection() const = 0;
    virtual void SetMovementDirection(Vector3 direction) = 0;
};

/// A mover that is told where to walk to.
class PositionalMovement : public Movement {
public:
    virtual Vector3 Destination() const = 0;
    virtual void SetDestination(Vector3 destination) = 0;
};

}  // namespace DrelkAssets::Navigation
