#include "kit/projectiles/ProjectileApplier.hpp"

#include "framework/utilities/GameUtilities.hpp"
#include "framework/utilities/PhysicsUtilities.hpp"
#include "kit/damage/DamageType.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "platform/physics/Collider.hpp"

namespace DrelkAssets::DamageableSystem::Projectile {

using Utilities::GameUtilities;

void IProjectileApplierPiercer::TrySetPierceCount(const Component& component, int pierceCount) {
    if (auto* piercer = component.Object().Find<IProjectileApplierPiercer>()) {
        piercer->SetPierceCount(pierceCount);
    }
}

void ProjectileApplier::HandleCreated() {
    projectile_ = Object().Get<::DrelkAssets::DamageableSystem::Projectile::Projectile>();
    OnHandleCreated();
}

void ProjectileApplier::SetDamageData(DamageableSystem::DamageType& damageType, float damage, bool isCritical,
                                      TargetPredicate isTargetValid) {
    damageType_ = damageType;
    damage_ = damage;
    isCritical_ = isCritical;
    isTargetValid_ = std::move(isTargetValid);
}

bool ProjectileApplier::TryDamageTarget(IDamageable& target, float ratio) {
    const bool isValid = isTargetValid_(target);
    if (isValid) {
        DamageTarget(target, ratio);
    }
    return isValid;
}

void ProjectileApplier::DamageTarget(IDamageable& target, float ratio) {
    const float before = target.Health();
    damageType_->Damage(target, damage_ * ratio, isCritical_);
    const float after = target.Health();
    Damaged.Raise(Projectile(), target, before - after);
    if (before > 0 && after <= 0) {
        Killed.Raise(Projectile(), target);
    }
}

IDamageable* ProjectileApplier::LivingTargetOf(Collider& other) {
    auto* target = Utilities::PhysicsUtilities::GetMainSceneObject(other).Find<IDamageable>();
    return target && target->IsAlive() ? target : nullptr;
}

// --- Single ---

void ProjectileApplier_Single::OnHandleCreated() {
    for (Collider* collider : Object().FindAll<Collider>()) {
        collider->TriggerEntered.Add(*this, &ProjectileApplier_Single::OnTriggerEnter);
    }
}

void ProjectileApplier_Single::OnTriggerEnter(Collider& other) {
    // Only a flight brings damage data: an instance switched on by other means touches harmlessly.
    if (!Projectile().IsFlying()) {
        return;
    }
    IDamageable* target = LivingTargetOf(other);
    if (!target || !TryDamageTarget(*target, 1)) {
        return;
    }
    if (++currentPierceCount > pierceCount) {
        Projectile().Die();
    }
}

// --- Area ---

void ProjectileApplier_Area::OnHandleCreated() {
    // Heard from creation on: a projectile fired where it stands arrives inside the call that fires it, before any
    // start step.
    mover_ = Object().Get<ProjectileMover>();
    mover_->TargetReached.Add(*this, &ProjectileApplier_Area::OnTargetReached);
    for (Collider* collider : Object().FindAll<Collider>()) {
        collider->TriggerEntered.Add(*this, &ProjectileApplier_Area::OnTriggerEnter);
    }
}

void ProjectileApplier_Area::HandleDestroyed() {
    if (mover_) {
        mover_->TargetReached.Remove(*this, &ProjectileApplier_Area::OnTargetReached);
    }
}

void ProjectileApplier_Area::OnTargetReached() {
    if (applyOnTargetReached) {
        Apply();
    }
}

void ProjectileApplier_Area::OnTriggerEnter(Collider& other) {
    if (!applyOnCollision || !Projectile().IsFlying()) {
        return;
    }
    IDamageable* target = LivingTargetOf(other);
    if (target && IsTargetValid()(*target)) {
        Apply();
    }
}

void ProjectileApplier_Area::Apply() {
    const Vector3 centre = Object().Position();
    GameUtilities::SearchArea area;
    area.position = centre;
    area.radius = radius;
    area.layerMask = layerMask;
    // A list of our own: a hit may destroy a target or set off another search before we are through.
    const std::vector<IDamageable*> found = GameUtilities::FindTargetsNonAlloc<IDamageable>(area);
    std::vector<Ref<IDamageable>> targets(found.begin(), found.end());
    const int flight = Projectile().Flight();
    for (const Ref<IDamageable>& target : targets) {
        if (!target || !target->IsAlive()) {
            continue;
        }
        float ratio = 1;
        if (falloff) {
            const float distance = glm::length(centre - target->GetSceneObject().Position());
            ratio = radius > 0 ? Math::Clamp01(1 - distance / radius) : 0;
        }
        TryDamageTarget(*target, ratio);
        // A hit's handler may have ended this flight, and a callback begun the next one on this instance with damage
        // data of its own: what is left of the explosion ends with the flight.
        if (!Projectile().IsFlying(flight)) {
            return;
        }
    }
    if (++currentPierceCount > pierceCount) {
        Projectile().Die();
    }
}

}  // namespace DrelkAssets::DamageableSystem::Projectile
