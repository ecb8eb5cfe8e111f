#pragma once

#include "kit/catching/Catchable.hpp"
#include "kit/catching/Catcher.hpp"
#include "platform/core/Math.hpp"

class Collider;
class SceneObject;

namespace DrelkAssets::DamageableSystem {
class IDamageable;
}

namespace DrelkAssets::PickupSystem {
class Pickup;
class PickupSpawner;
class Pickupper;
}  // namespace DrelkAssets::PickupSystem

/// What the keeper gathers in the orchard: oranges that hop out of a fallen crow and fly into the keeper's basket,
/// each counted once in the inventory, and hens to catch, with a ring of gold beads that fills as the catch goes on.
namespace SampleHarvest {

/// A hen of the orchard. It flaps while someone is after it, and once caught it hops into the keeper's arms and is
/// gone.
class Hen final : public TamskAssets::Catching::Catchable {
public:
    bool CanCatched() const override { return true; }
};

/// The keeper's hands: whatever hen comes within reach of its trigger is chased, and caught one at a time.
class HenCatcher final : public TamskAssets::Catching::Catcher {
public:
    float power = 1;
    Ref<Collider> reach;

    SceneObject& Transform() const override { return Object(); }
    float CatchingPowerCoef() const override { return power; }
    bool CanCatch() const override { return catchingCatchables.empty(); }

    void HandleCreated() override;

private:
    void OnReachEntered(Collider& other);
    void OnReachExited(Collider& other);
};

/// A ring of beads round a hen's feet, shown while a catch goes on: as its progress falls, bead after bead turns gold.
class CatchRing final : public Component {
public:
    Ref<TamskAssets::Catching::Catchable> catchable;
    /// The whole ring.
    Ref<SceneObject> ring;
    /// The gold beads, in the order that they light.
    std::vector<Ref<SceneObject>> beads;

    void HandleLateFrame() override;
};

/// The orange that a fallen crow drops: it hops out, waits a while for the keeper and fades if nobody comes.
DrelkAssets::PickupSystem::Pickup& OrangeTemplate();

/// Makes `crow` drop two to four oranges where it falls, each time that `health` dies.
DrelkAssets::PickupSystem::PickupSpawner& AddOrangeDrop(SceneObject& crow,
                                                        DrelkAssets::DamageableSystem::IDamageable& health);

/// A basket at the keeper's chest that the oranges within its reach fly into.
DrelkAssets::PickupSystem::Pickupper& AddOrangeCollector(SceneObject& keeper);

/// A hen at `feet`, turned `facing` degrees from looking along z, and caught in `seconds` at a power of 1.
Hen& AddHen(SceneObject& parent, Vector3 feet, float facing = 150, float seconds = 1.5f);

/// Lets the keeper catch the hens within reach.
HenCatcher& AddHenCatcher(SceneObject& keeper);

}  // namespace SampleHarvest
