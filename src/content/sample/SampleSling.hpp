#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::DamageableSystem {
class DamageType;
class IDamageable;
}  // namespace DrelkAssets::DamageableSystem

namespace DrelkAssets::DamageableSystem::Projectile {
class Projectile;
}

/// The keeper's sling and its three seeds: stones that fly straight at a crow, fire seeds that arc over and burst
/// where they land, and ice seeds that skim out through the crows and come back.
namespace SampleSling {

using DrelkAssets::DamageableSystem::DamageType;
using DrelkAssets::DamageableSystem::IDamageable;
using Seed = DrelkAssets::DamageableSystem::Projectile::Projectile;

/// What each kind of seed does besides hurting: a stone only hurts, fire also burns and ice also freezes.
struct SeedDamage {
    Ref<DamageType> stone;
    Ref<DamageType> fire;
    Ref<DamageType> ice;
};

enum class SeedKind { stone, fire, ice };

/// Throws the chosen seed from its pouch at a crow or at a spot. Its seeds never hurt the one who holds it.
class Sling final : public Component {
public:
    Ref<Seed> stoneTemplate;
    Ref<Seed> fireSeedTemplate;
    Ref<Seed> iceSeedTemplate;
    SeedDamage damageTypes;
    float stoneDamage = 4;
    float fireDamage = 3;
    float iceDamage = 2;
    SeedKind seed = SeedKind::stone;
    /// Where seeds leave from.
    Ref<SceneObject> pouch;
    /// Whom its seeds leave alone: the keeper.
    Ref<SceneObject> holder;
    int seedsThrown = 0;
    int seedsFinished = 0;

    /// A stone chases the crow's body; an ice seed goes to where the body is now, a fire seed to where the crow stands.
    Seed& ThrowAt(IDamageable& target);
    Seed& ThrowAt(Vector3 point);
    /// For buttons: stone, fire, ice, and round again.
    void NextSeed();
    void SetSeed(SeedKind kind) { seed = kind; }

private:
    Seed& Throw(std::function<Vector3()> getTargetPosition);
    Seed& Chosen() const;
    float ChosenDamage() const;
    DamageType& ChosenDamageType() const;
};

Seed& StoneTemplate();
Seed& FireSeedTemplate();
Seed& IceSeedTemplate();

/// A sling in the keeper's right hand, loaded with all three seeds.
Sling& AddSling(SceneObject& keeper, SeedDamage damageTypes);

}  // namespace SampleSling
