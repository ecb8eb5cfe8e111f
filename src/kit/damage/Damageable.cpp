#include "kit/damage/Damageable.hpp"

#include <algorithm>

namespace DrelkAssets::DamageableSystem {

void Damageable::SetMaxHealth(float value) {
    maxHealth = value;
    healthChanged_.Raise(*this);
}

void Damageable::SetHealth(float value) {
    health_ = value;
    healthChanged_.Raise(*this);
}

void Damageable::Damage(float damage, bool isCritical) {
    const float applied = std::min(damage, Health());
    SetHealth(Health() - applied);
    // Hits on the fallen are still told, as taking nothing; only the hit that takes the last health kills.
    InvokeDamaged(applied, isCritical);
    if (applied > 0 && Health() <= 0) {
        Die();
    }
}

}  // namespace DrelkAssets::DamageableSystem
