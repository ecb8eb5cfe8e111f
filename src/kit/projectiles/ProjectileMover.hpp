#pragma once

#include "kit/projectiles/Projectile.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::DamageableSystem::Projectile {

/// Shapes a projectile's flight: how it gets from its start to its target, turned the way it travels. A move ends
/// with `TargetReached`, and with the projectile's death where the mover says so.
class ProjectileMover : public Component {
public:
    /// Two points this close (squared) count as one.
    static constexpr float kAtTargetSqrDistance = 1e-10f;

    Event<> TargetReached;

    /// Units a second; above 0, or the target is never reached.
    float speed = 10;
    bool dieOnMoveFinished = false;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    Vector3 StartPosition() const { return startPosition_; }
    const TargetGetter& GetTargetPosition() const { return getTargetPosition_; }

    ::DrelkAssets::DamageableSystem::Projectile::Projectile& Projectile() const { return *projectile_; }

    /// The flight that the projectile runs: the variant's own, then `TargetReached`, then the death if asked for.
    Routine Move(Vector3 startPosition, TargetGetter getTargetPosition);

    void HandleCreated() override;

protected:
    virtual Routine Move_Internal() = 0;
    /// Points the projectile's forward axis along `direction`; a zero direction keeps its facing.
    virtual void FaceDirection(Vector3 direction);

    SceneObject& Body() const;
    Vector3 CurrentTarget() const { return getTargetPosition_(); }
    static bool IsAt(Vector3 position, Vector3 target);
    /// One frame's step towards `goal` at `speed`, landing on it when it is within reach, then facing it.
    void StepTowards(Vector3 goal);

private:
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile_;
    Vector3 startPosition_{0, 0, 0};
    TargetGetter getTargetPosition_;
};

/// Straight at its target, which may move, at a constant speed.
class ProjectileMover_Linear : public ProjectileMover {
protected:
    Routine Move_Internal() override;
};

/// Straight out to its target and back to where it started; the move ends back at the start.
class ProjectileMover_Boomerang : public ProjectileMover {
protected:
    Routine Move_Internal() override;
};

/// Over a curve through a point raised above the midpoint, in the time that the straight way would take at `speed`.
class ProjectileMover_Arc : public ProjectileMover {
public:
    /// How high the curve's control point stands above the midpoint, along the world's up.
    float maxHeight = 2;

protected:
    Routine Move_Internal() override;
};

}  // namespace DrelkAssets::DamageableSystem::Projectile
