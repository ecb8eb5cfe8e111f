#pragma once

#include "kit/damage/IDamageable.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>

/// Health for the tests of whatever hurts or shows health, without the kit's own damageable: a hit takes health down
/// to no lower than 0 and tells of it, and the hit that empties it tells of the death once.
class TestDamageable : public Component, public DrelkAssets::DamageableSystem::IDamageable {
public:
    using IDamageable = DrelkAssets::DamageableSystem::IDamageable;

    float health = 10;
    float maxHealth = 10;

    Event<IDamageable&>& HealthChanged() override { return healthChanged_; }
    Event<IDamageable&, float, bool>& Damaged() override { return damaged_; }
    Event<IDamageable&>& Died() override { return died_; }
    SceneObject& GetSceneObject() const override { return Object(); }
    float Health() const override { return health; }
    float MaxHealth() const override { return maxHealth; }

    void Damage(float damage, bool isCritical) override {
        const bool wasAlive = health > 0;
        health = std::max(0.0f, health - damage);
        healthChanged_.Raise(*this);
        damaged_.Raise(*this, damage, isCritical);
        if (wasAlive && health == 0) {
            died_.Raise(*this);
        }
    }

private:
    Event<IDamageable&> healthChanged_;
    Event<IDamageable&, float, bool> damaged_;
    Event<IDamageable&> died_;
};
