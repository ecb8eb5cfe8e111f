#include "kit/projectiles/Projectile.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "kit/damage/DamageType.hpp"
#include "kit/projectiles/ProjectileApplier.hpp"
#include "kit/projectiles/ProjectileMover.hpp"

#include <stdexcept>

namespace DrelkAssets::DamageableSystem::Projectile {

namespace {

void RequirePredicate(const TargetPredicate& isTargetValid) {
    if (!isTargetValid) {
        throw std::invalid_argument("a projectile's flight needs a predicate for its targets");
    }
}

}  // namespace

ProjectileMover& Projectile::Mover() {
    if (!_mover) {
        _mover = Object().Get<ProjectileMover>();
    }
    return *_mover;
}

ProjectileApplier& Projectile::Applier() {
    if (!_applier) {
        _applier = Object().Get<ProjectileApplier>();
    }
    return *_applier;
}

Event<Projectile&, IDamageable&, float>& Projectile::Damaged() {
    return Applier().Damaged;
}

Event<Projectile&, IDamageable&>& Projectile::Killed() {
    return Applier().Killed;
}

Projectile& Projectile::Create(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
                               Vector3 targetPosition, TargetPredicate isTargetValid,
                               FinishedCallback finishedCallback) {
    return Create(
        damageType, damage, isCritical, startPosition, [targetPosition] { return targetPosition; },
        std::move(isTargetValid), std::move(finishedCallback));
}

Projectile& Projectile::Create(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
                               TargetGetter getTargetPosition, TargetPredicate isTargetValid,
                               FinishedCallback finishedCallback) {
    // Refused before an instance is taken, so that no projectile is left standing without a flight.
    RequirePredicate(isTargetValid);
    auto& instance = Get<Projectile>(false);
    instance.Object().SetPosition(startPosition);
    instance.Object().SetActive(true);
    instance.Created.Raise(instance);
    if (spawn_SFX) {
        spawn_SFX->Play_Static_Once(instance.Object());
    }
    instance.Run(damageType, damage, isCritical, startPosition, std::move(getTargetPosition), std::move(isTargetValid),
                 std::move(finishedCallback));
    instance.Initialized.Raise(instance);
    return instance;
}

void Projectile::Run(DamageType& damageType, float damage, bool isCritical, Vector3 startPosition,
                     TargetGetter getTargetPosition, TargetPredicate isTargetValid, FinishedCallback finishedCallback) {
    RequirePredicate(isTargetValid);
    // A new flight makes whatever the previous one started stale, also its late calls to `Die`.
    ++flight_;
    isFlying_ = true;
    StopAllRoutines();
    StartRoutine(Fly(damageType, damage, isCritical, startPosition, std::move(getTargetPosition),
                     std::move(isTargetValid), std::move(finishedCallback)));
}

Routine Projectile::Fly(Ref<DamageType> damageType, float damage, bool isCritical, Vector3 startPosition,
                        TargetGetter getTargetPosition, TargetPredicate isTargetValid,
                        FinishedCallback finishedCallback) {
    const int flight = flight_;
    this->finishedCallback = std::move(finishedCallback);
    Applier().SetDamageData(*damageType, damage, isCritical, std::move(isTargetValid));
    co_await Mover().Move(startPosition, std::move(getTargetPosition));
    // The move may have ended the flight already, and a callback may have begun the next one on this very instance.
    if (IsFlying(flight)) {
        Die();
    }
}

void Projectile::Die() {
    if (!isFlying_) {
        return;
    }
    isFlying_ = false;
    // Those who hear of this death are those who listened during this flight: a callback that sends this instance
    // off again at once must not have the new flight's companions told of the old one's end.
    const Event<Projectile&> died = Died;
    Object().SetActive(false);
    if (const FinishedCallback callback = finishedCallback) {
        callback(*this);
    }
    died.Raise(*this);
}

}  // namespace DrelkAssets::DamageableSystem::Projectile
