#pragma once

#include "kit/walker/Mover.hpp"

namespace TamskAssets::Movement {

/// Walks its own rigid body every frame in `Direction` at `linearSpeed`, along the slopes underfoot, once it is let
/// move; until then, and whenever it is stopped, it holds the body's level speed at zero.
class CharacterMover : public Mover {
public:
    /// Its own rigid body, found when it is created.
    Ref<RigidBody> m_Rigidbody;
    Ref<SceneObject> movingBody;
    /// Units a second.
    float linearSpeed = 0;

    float LinearSpeed() const { return linearSpeed; }
    void SetLinearSpeed(float speed) { linearSpeed = speed; }
    /// Which way to walk; its length scales the speed.
    Vector3 Direction() const { return direction_; }
    void SetDirection(Vector3 direction) { direction_ = direction; }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }

protected:
    void HandleCreated() override;
    void HandleFrame() override;

private:
    Vector3 direction_;
    bool canMove_ = false;
};

}  // namespace TamskAssets::Movement
