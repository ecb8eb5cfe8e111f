#pragma once

#include "platform/scene/Assets.hpp"

namespace DrelkAssets::DamageableSystem {

class IDamageable;

/// What a hit does besides taking health: plain, burning or freezing. Projectiles and their appliers deal every hit
/// through one of these assets.
class DamageType : public Asset {
public:
    virtual void Damage(IDamageable& target, float damage, bool isCritical) = 0;
};

}  // namespace DrelkAssets::DamageableSystem
