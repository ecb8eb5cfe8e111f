#pragma once

#include "kit/damage/IDamageable.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::DamageableSystem {

/// The standard health of a scene object: it starts full, loses what each hit takes down to nothing, and dies once
/// for every fall to nothing. It neither heals nor comes back by itself; a reused object calls `InitializeHealth`.
class Damageable : public Component, public IDamageable {
public:
    float maxHealth = 0;

    Event<IDamageable&>& HealthChanged() override { return healthChanged_; }
    Event<IDamageable&, float, bool>& Damaged() override { return damaged_; }
    Event<IDamageable&>& Died() override { return died_; }

    float MaxHealth() const override { return maxHealth; }
    /// Leaves the health as it is.
    void SetMaxHealth(float value);
    SceneObject& GetSceneObject() const override { return Object(); }
    float Health() const override { return health_; }
    /// Taken as it comes, with no bounds.
    virtual void SetHealth(float value);

    void HandleCreated() override { InitializeHealth(); }

    /// Takes at most the health that is left; a negative hit adds to the health, past the maximum too.
    void Damage(float damage, bool isCritical) override;
    virtual void InitializeHealth() { SetHealth(maxHealth); }
    /// Only tells: what a death means is up to listeners and subclasses.
    virtual void Die() { died_.Raise(*this); }

protected:
    void InvokeDamaged(float damage, bool isCritical) { damaged_.Raise(*this, damage, isCritical); }

private:
    Event<IDamageable&> healthChanged_;
    Event<IDamageable&, float, bool> damaged_;
    Event<IDamageable&> died_;
    float health_ = 0;
};

}  // namespace DrelkAssets::DamageableSystem
