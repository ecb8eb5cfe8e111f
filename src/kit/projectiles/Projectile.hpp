#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "platform/core/Routine.hpp"

#include <functional>

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

namespace DrelkAssets::DamageableSystem {
class DamageType;
class IDamageable;
}  // namespace DrelkAssets::DamageableSystem

namespace DrelkAssets::DamageableSystem::Projectile {

class ProjectileApplier;
class ProjectileMover;

/// Which damageables a flight may hurt. Every flight brings its own: there is no default.
using TargetPredicate = std::function<bool(IDamageable&)>;
/// Where the flight is heading, asked anew whenever the mover needs it.
using TargetGetter = std::function<Vector3()>;

/// A pooled shot that flies from a start to a target and hurts on the way or on arrival. Its mover shapes the flight,
/// its applier decides whom it hurts; this owns the flight and the lifetime, and tells its companions about both.
class Projectile : public PooledComponent {
public:
    using FinishedCallback = std::function<void(Projectile&)>;

    /// Played at each new projectile; optional.
    Ref<Audio::ScriptableAudio> spawn_SFX;

    Event<Projectile&> Created;
    Event<Projectile&> Initialized;
    Event<Projectile&> Died;

    /// Called when the projectile dies; it stays until the next flight replaces it.
    FinishedCallback finishedCallback;

    ProjectileMover& Mover();
    ProjectileApplier& Applier();

    /// The applier's own events: subscribing here subscribes there.
    Event<Projectile&, IDamageable&, float>& Damaged();
    Event<Projectile&, IDamageable&>& Killed();

    /// Called on the template: a new projectile on its way to a fixed point.
    Projectile& Create(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
                       Vector3 targetPosition, TargetPredicate isTargetValid, FinishedCallback finishedCallback);
    /// Called on the template: a new projectile on its way to a target that may move.
    Projectile& Create(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
                       TargetGetter getTargetPosition, TargetPredicate isTargetValid,
                       FinishedCallback finishedCallback);

    /// Starts a flight on this projectile.
    void Run(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
             TargetGetter getTargetPosition, TargetPredicate isTargetValid, FinishedCallback finishedCallback);

    /// Ends the flight: back to the pool, then the callback, then `Died`. Only the first call of a flight does so.
    void Die();

    /// Counts the flights begun, so that what a flight started can tell whether that flight still goes on.
    int Flight() const { return flight_; }
    /// From `Run` to the flight's death. An instance switched off by other means keeps its flight until the next.
    bool IsFlying() const { return isFlying_; }
    bool IsFlying(int flight) const { return isFlying_ && flight == flight_; }

private:
    Routine Fly(Ref<DamageType> damageType, float damage, bool isCritical, Vector3 startPosition,
                TargetGetter getTargetPosition, TargetPredicate isTargetValid, FinishedCallback finishedCallback);

    Ref<ProjectileMover> _mover;
    Ref<ProjectileApplier> _applier;
    int flight_ = 0;
    bool isFlying_ = false;
};

}  // namespace DrelkAssets::DamageableSystem::Projectile
