#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/Component.hpp"

class Collider;

namespace DrelkAssets::DamageableSystem::Projectile {

/// An applier that lets a projectile pass through some targets before it dies. Other code sets how many without
/// knowing the applier's kind.
class IProjectileApplierPiercer {
public:
    virtual ~IProjectileApplierPiercer() = default;

    virtual int PierceCount() const = 0;
    virtual void SetPierceCount(int pierceCount) = 0;

    /// Sets the pierce count of the piercing applier on the component's object; does nothing where there is none.
    static void TrySetPierceCount(const Component& component, int pierceCount);
};

/// Decides whom a projectile hurts and how often, and deals each hit through the flight's damage type.
class ProjectileApplier : public Component {
public:
    Event<::DrelkAssets::DamageableSystem::Projectile::Projectile&, IDamageable&, float> Damaged;
    Event<::DrelkAssets::DamageableSystem::Projectile::Projectile&, IDamageable&> Killed;

    /// The damage data of the current flight.
    float Damage() const { return damage_; }
    const Ref<DamageableSystem::DamageType>& DamageType() const { return damageType_; }
    bool IsCritical() const { return isCritical_; }
    const TargetPredicate& IsTargetValid() const { return isTargetValid_; }

    ::DrelkAssets::DamageableSystem::Projectile::Projectile& Projectile() const { return *projectile_; }

    void SetDamageData(DamageableSystem::DamageType& damageType, float damage, bool isCritical,
                       TargetPredicate isTargetValid);

    /// Hits the target when the flight's predicate accepts it, and tells whether it did.
    bool TryDamageTarget(IDamageable& target, float ratio);
    /// Hits the target with the flight's damage times `ratio`, and tells what it lost at once and whether it fell.
    void DamageTarget(IDamageable& target, float ratio);

    void HandleCreated() override;

protected:
    /// Where a collider that enters the projectile's trigger volume leads: to a living damageable, or to none.
    static IDamageable* LivingTargetOf(Collider& other);

    /// Where a kind finds and hears what else it needs, once its projectile is known.
    virtual void OnHandleCreated() {}

private:
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile_;
    Ref<DamageableSystem::DamageType> damageType_;
    float damage_ = 0;
    bool isCritical_ = false;
    TargetPredicate isTargetValid_;
};

/// Hurts what it touches, and dies on the first touch past its pierce count.
class ProjectileApplier_Single : public ProjectileApplier, public IProjectileApplierPiercer, public ISceneObject {
public:
    /// How many targets the projectile passes through; it dies on the next.
    int pierceCount = 0;
    int currentPierceCount = 0;

    int PierceCount() const override { return pierceCount; }
    void SetPierceCount(int count) override { pierceCount = count; }
    SceneObject& GetSceneObject() const override { return Object(); }

    void HandleEnabled() override { currentPierceCount = 0; }

protected:
    void OnHandleCreated() override;

private:
    void OnTriggerEnter(Collider& other);
};

/// Hurts everything within its radius when it touches something or arrives, less with distance if it falls off.
class ProjectileApplier_Area : public ProjectileApplier, public IProjectileApplierPiercer, public ISceneObject {
public:
    float radius = 1;
    /// The hit falls off from full at the centre to nothing at the radius.
    bool falloff = false;
    int layerMask = Physics::kAllLayers;
    /// How many explosions the projectile survives; it dies after the next.
    int pierceCount = 0;
    bool applyOnCollision = false;
    bool applyOnTargetReached = true;
    int currentPierceCount = 0;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    int PierceCount() const override { return pierceCount; }
    void SetPierceCount(int count) override { pierceCount = count; }
    SceneObject& GetSceneObject() const override { return Object(); }

    /// Hurts every living damageable around the projectile, then counts the explosion.
    void Apply();

    void HandleEnabled() override { currentPierceCount = 0; }
    void HandleDestroyed() override;

protected:
    void OnHandleCreated() override;

private:
    void OnTriggerEnter(Collider& other);
    void OnTargetReached();

    Ref<ProjectileMover> mover_;
};

}  // namespace DrelkAssets::DamageableSystem::Projectile
