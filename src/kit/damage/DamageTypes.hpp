#pragma once

#include "kit/damage/DamageType.hpp"

namespace DrelkAssets::DamageableSystem {

/// A plain hit: the target takes the damage and nothing more.
class DamageType_Kinetic : public DamageType {
public:
    void Damage(IDamageable& target, float damage, bool isCritical) override;
};

/// A plain hit that also sets a burnable target burning, for `relativeDamage` of the hit a second over `duration`.
class DamageType_Fire : public DamageType_Kinetic {
public:
    float duration = 0;
    float relativeDamage = 0;

    void Damage(IDamageable& target, float damage, bool isCritical) override;
    virtual float Duration() const { return duration; }
    virtual void SetDuration(float value) { duration = value; }
    virtual float RelativeDamage() const { return relativeDamage; }
    virtual void SetRelativeDamage(float value) { relativeDamage = value; }
};

/// A plain hit that also freezes a freezable target, for `relativeDamage` of the hit a second over `duration`.
class DamageType_Ice : public DamageType_Kinetic {
public:
    float duration = 0;
    float relativeDamage = 0;

    void Damage(IDamageable& target, float damage, bool isCritical) override;
    virtual float Duration() const { return duration; }
    virtual void SetDuration(float value) { duration = value; }
    virtual float RelativeDamage() const { return relativeDamage; }
    virtual void SetRelativeDamage(float value) { relativeDamage = value; }
};

}  // namespace DrelkAssets::DamageableSystem
