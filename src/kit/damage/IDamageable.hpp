#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "platform/core/Event.hpp"

namespace DrelkAssets::DamageableSystem {

/// Anything in the scene that has health and can be hurt. Every hit goes through `Damage`; whoever implements it
/// decides how much of the hit lands, and reports it.
class IDamageable : public ISceneObject {
public:
    /// After every change of health or of its maximum.
    virtual Event<IDamageable&>& HealthChanged() = 0;
    /// After every hit, with what it took (also 0) and whether the hit was critical.
    virtual Event<IDamageable&, float, bool>& Damaged() = 0;
    /// Once for each fall to no health.
    virtual Event<IDamageable&>& Died() = 0;

    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    bool IsAlive() const { return Health() > 0; }

    virtual void Damage(float damage, bool isCritical) = 0;
};

/// A damageable that can also be healed. How healing changes its health is its implementer's choice.
class IHealable : public IDamageable {
public:
    /// After each heal, with the amount healed.
    virtual Event<IHealable&, float>& Healed() = 0;
    virtual void Heal(float amount) = 0;
};

}  // namespace DrelkAssets::DamageableSystem
