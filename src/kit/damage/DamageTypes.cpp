/*
 * Deals the plain hit first, then looks on the target's scene object for something that burns or
 * freezes and hands it a share of the same hit as damage per second.
 */
#include "kit/damage/DamageTypes.hpp"

#include "kit/damage/IBurnable.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/damage/IFreezable.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace DrelkAssets::DamageableSystem {

void DamageType_Kinetic::Damage(IDamageable& target, float damage, bool isCritical) {
    target.Damage(damage, isCritical);
}

void DamageType_Fire::Damage(IDamageable& target, float damage, bool isCritical) {
    DamageType_Kinetic::Damage(target, damage, isCritical);
    if (auto* burnable = target.GetSceneObject().Find<IBurnable>()) {
        // With `relativeDamage` 0.2 and `duration` 3, a hit of 50 asks for 10 a second, 30 in all.
        burnable->Burn(duration, relativeDamage * damage, isCritical);
    }
}

void DamageType_Ice::Damage(IDamageable& target, float damage, bool isCritical) {
    DamageType_Kinetic::Damage(target, damage, isCritical);
    if (auto* freezable = target.GetSceneObject().Find<IFreezable>()) {
        freezable->Freeze(duration, relativeDamage * damage, isCritical);
    }
}

}  // namespace DrelkAssets::DamageableSystem
