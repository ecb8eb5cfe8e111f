#pragma once

#include "kit/damage/Damageable.hpp"
#include "kit/damage/DamageableDamager.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"

#include <string>

namespace DrelkAssets::DamageableSystem {
class DamageType_Fire;
class DamageType_Ice;
class DamageType_Kinetic;
}  // namespace DrelkAssets::DamageableSystem

/// What hurts the orchard's crows: the three hits of the keeper's sling, and a thorny hedge; and what a crow takes
/// and shows of them: health, flames while it burns, frost while it freezes, and lying down when it falls.
namespace SampleCrowHarm {

inline constexpr const char* kCrowTag = "Crow";
constexpr float kCrowHealth = 30;

/// A stone only hits.
DrelkAssets::DamageableSystem::DamageType_Kinetic& StoneHit();
/// A fire seed also burns a crow for half its hit a second, for three seconds.
DrelkAssets::DamageableSystem::DamageType_Fire& FireSeedHit();
/// An ice seed also freezes a crow, and so stops it, for a quarter of its hit a second, for two seconds.
DrelkAssets::DamageableSystem::DamageType_Ice& IceSeedHit();

/// Tips its crow onto its side when the crow falls, stops its mover, and takes it off the field a moment later, stood
/// up again for reuse. Its health is for the reuser to fill.
class CrowFall final : public Component {
public:
    float tipSeconds = 0.35f;
    float lieSeconds = 1.5f;

    void Fall();

private:
    Routine TipOver();
};

/// Hurts the crows that walk into it, and nobody else.
class ThornHedge final
    : public DrelkAssets::DamageableSystem::DamageableDamager<DrelkAssets::DamageableSystem::Damageable> {
public:
    bool MeetsCondition(DrelkAssets::DamageableSystem::Damageable& damageable) override;
};

/// Gives a crow that a recipe is building its `kCrowHealth` of health, a body to be hit, burning, freezing and
/// stunning, and their looks, which ride on its child "Body" where it has one. Its stun holds the mover that the
/// recipe gives it.
DrelkAssets::DamageableSystem::Damageable& MakeHurtable(SceneObject& crow);

/// A hedge of `size`, standing on the ground at `center`, that takes `damage` from each crow walking in.
ThornHedge& AddThornHedge(SceneObject& parent, Vector3 center, Vector3 size, float damage = 5);

}  // namespace SampleCrowHarm
