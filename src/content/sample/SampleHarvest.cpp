/*
 * Builds the oranges and hens that the keeper gathers, mostly by joining parts of the kit through
 * events. A crow's death makes its spawner throw out oranges from the template, the basket's
 * collector draws in those that touch its reach, and each pickup adds one to the inventory. A hen
 * is noticed by the trigger of HenCatcher, which passes it on to the kit's Catcher. The hen's
 * events then choose its clip, while CatchRing reads the progress of the catch in each late frame.
 */
#include "content/sample/SampleHarvest.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/sample/SampleOffline.hpp"
#include "framework/helpers/ZoneListener.hpp"
#include "framework/utilities/PhysicsUtilities.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/pickups/Pickup.hpp"
#include "kit/pickups/PickupSpawner.hpp"
#include "kit/pickups/Pickupper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Templates.hpp"

#include <string>

namespace SampleHarvest {

namespace {

using namespace DrelkAssets::PickupSystem;
using DrelkAssets::Utilities::PhysicsUtilities::GetMainSceneObject;
using SampleScenes::At;
using SampleScenes::kLeaves;
using SampleScenes::kOrange;
using SampleScenes::kWood;
using SampleScenes::Mix;
using SampleScenes::Show;
using TamskAssets::Catching::Catchable;

constexpr float kOrangeRadius = 0.17f;
constexpr float kOrangeHopSeconds = 0.6f;
constexpr float kOrangeHopHeight = 1.1f;
constexpr float kOrangeWaitSeconds = 12;
constexpr float kOrangeFadeSeconds = 0.4f;
constexpr float kOrangeTurnSeconds = 2.5f;
constexpr float kBasketHeight = 1;
constexpr float kBasketReach = 0.9f;
constexpr float kFlightSeconds = 0.45f;
constexpr Vector2Int kOrangesPerCrow{2, 5};
constexpr Vector2 kHopDistance{0.6f, 1.6f};

constexpr float kHenReach = 1.2f;
constexpr int kRingBeads = 12;
constexpr float kRingRadius = 0.62f;
constexpr float kBeadRadius = 0.075f;

const Color kComb = Mix(Theme::kWarning, kOrange, 0.2f);
const Color kRingBase = Mix(Theme::kTurquoise, Theme::kCobalt, 0.45f);
const Color kFeathers = Mix(Theme::kCream, Theme::kFadedInk, 0.12f);

/// Once round the up axis, at an even pace.
Keyframes<Quaternion> FullTurn(float seconds) {
    Keyframes<Quaternion> keys;
    // Goes by quarters because 0 and 360 degrees are the same rotation, and blending straight from
    // one to the other wouldn't turn at all. For 2.5 seconds the keys fall at 0, 0.625, 1.25,
    // 1.875 and 2.5, and the last matches the first, so a loop shows no jump.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const float share = static_cast<float>(quarter) / 4;
        keys.push_back({seconds * share, Math::AngleAxis(360 * share, Math::kUp), Ease::Linear});
    }
    return keys;
}

Mesh OrangeMesh() {
    Mesh orange;
    // Raised by its own radius, so that the orange rests on its origin and can be placed by the
    // point where it touches the ground.
    orange.Append(MeshShapes::Sphere(kOrangeRadius, 10), kOrange, At({0, kOrangeRadius, 0}));
    orange.Append(MeshShapes::Cylinder(0.02f, 0.06f, 5), kWood, At({0, kOrangeRadius * 2, 0}));
    orange.Append(MeshShapes::Sphere(0.06f, 5), kLeaves, At({0.05f, kOrangeRadius * 2 + 0.02f, 0}));
    return orange;
}

Mesh HenMesh() {
    // Tips a cone from pointing up to pointing along z, the way the hen looks, for the beak.
    const Quaternion pointing = Math::AngleAxis(90, Math::kRight);
    const Color wing = Mix(kFeathers, Theme::kFadedInk, 0.25f);
    Mesh hen;
    // The flattened body reaches down to 0.42 - 0.3 * 0.85 = 0.165, which leaves room for the legs
    // beneath it. The origin is at the feet, as AddHen expects.
    hen.Append(MeshShapes::Sphere(0.3f, 12), kFeathers, Math::Compose({0, 0.42f, 0}, {}, {1, 0.85f, 1.3f}));
    for (const float side : {-1.0f, 1.0f}) {
        hen.Append(MeshShapes::Sphere(0.2f, 8), wing,
                   Math::Compose({side * 0.27f, 0.45f, -0.05f}, {}, {0.3f, 0.7f, 1.1f}));
        hen.Append(MeshShapes::Cylinder(0.025f, 0.2f, 5), Theme::kGold, At({side * 0.1f, 0.1f, 0}));
    }
    hen.Append(MeshShapes::Cone(0.16f, 0.32f, 7), kFeathers,
               At({0, 0.62f, -0.36f}, Math::AngleAxis(-35, Math::kRight)));
    hen.Append(MeshShapes::Sphere(0.16f, 10), Theme::kCream, At({0, 0.76f, 0.3f}));
    hen.Append(MeshShapes::Sphere(0.07f, 6), kComb, Math::Compose({0, 0.93f, 0.3f}, {}, {0.6f, 1, 1.5f}));
    hen.Append(MeshShapes::Sphere(0.04f, 5), kComb, At({0, 0.66f, 0.43f}));
    hen.Append(MeshShapes::Cone(0.05f, 0.12f, 6), Theme::kGold, At({0, 0.76f, 0.5f}, pointing));
    return hen;
}

/// Counts one orange in the inventory of the level, if there is one.
void CountOrange() {
    // Without a connected inventory the orange is still picked up but isn't counted.
    if (auto* inventory = SampleInventory::Wallet().ConnectedInventory.Get()) {
        inventory->Add(SampleOffline::kOrange, 1);
    }
}

void BuildOrange(SceneObject& root) {
    auto& trigger = root.Add<SphereCollider>();
    trigger.isTrigger = true;
    // About 0.24, somewhat wider than the orange itself, so the keeper needn't touch the fruit
    // exactly.
    trigger.radius = kOrangeRadius * 1.4f;
    trigger.center = {0, kOrangeRadius, 0};

    // The bobbing and turning are played on this child and the fading on the root, so the two
    // clips never write to the same object.
    SceneObject& look = root.AddChild("Look");
    Show(look, OrangeMesh());
    auto& graphics = look.Add<PickupGraphics>();
    graphics.animation = look.Add<ClipPlayer>(
        Clip("Bob").Rotation3D(FullTurn(kOrangeTurnSeconds)).MoveByY(Keys::Wave(0.04f, 1.2f)).Loop());
    // An orange that comes out of the pool again starts to bob by itself as it is switched on.
    graphics.animation->playOnEnable = true;

    auto& pickup = root.Add<Pickup>();
    pickup.initialPoolSize = 6;
    pickup.triggerCollider = trigger;
    pickup.graphics = graphics;
    // Both axes are shares, scaled by the height and the duration below: the orange is at its
    // highest, 1.1, after 0.27 seconds, is nearly down after 0.48, and eases out to the ground.
    // The curve must end at 0, or the orange would be left hanging.
    pickup.heightCurve = AnimationCurve::Smooth({{0, 0}, {0.45f, 1}, {0.8f, 0.15f}, {1, 0}});
    pickup.maxHeight = kOrangeHopHeight;
    pickup.dropDuration = kOrangeHopSeconds;
    pickup.hasTimeout = true;
    pickup.timeout = kOrangeWaitSeconds;

    // Fading ends by switching the orange off, which hands it back to its pool.
    auto& animator = root.Add<Animator>();
    // Has no tracks, so it leaves the orange's scale as it is.
    animator.Add(Clip("Waiting"));
    // Swells to 1.15 in the first 0.12 seconds, then shrinks to nothing by 0.4.
    animator
        .Add(Clip("Deactivate")
                 .ScaleBy({{0, 1}, {kOrangeFadeSeconds * 0.3f, 1.15f}, {kOrangeFadeSeconds, 0}})
                 .AtEnd(root, &SceneObject::SetActive, false))
        .OnTrigger();

    root.Add<PickupListener>().onPickedUp.AddStatic(&CountOrange);
}

SceneObject& AddRing(SceneObject& hen, Catchable& catchable) {
    SceneObject& ring = hen.AddChild("CatchRing");
    Mesh base;
    // Twelve beads stand 30 degrees apart, starting in front of the hen. These dull ones never
    // change, so they are joined in a single mesh, while each gold one below is an object of its
    // own that can be switched alone.
    for (int bead = 0; bead < kRingBeads; ++bead) {
        const Quaternion turn = Math::AngleAxis(360.0f * static_cast<float>(bead) / kRingBeads, Math::kUp);
        base.Append(MeshShapes::Sphere(kBeadRadius, 5), kRingBase, At(turn * Vector3(0, 0.03f, kRingRadius)));
    }
    Show(ring, std::move(base));
    // Sits on the hen and not on the ring: the ring is switched off between catches, and a
    // component on it would get no frames in which to switch it on again.
    auto& filler = hen.Add<CatchRing>();
    filler.catchable = catchable;
    filler.ring = ring;
    for (int bead = 0; bead < kRingBeads; ++bead) {
        const Quaternion turn = Math::AngleAxis(360.0f * static_cast<float>(bead) / kRingBeads, Math::kUp);
        SceneObject& gold = ring.AddChild("Bead");
        gold.SetLocalPosition(turn * Vector3(0, 0.05f, kRingRadius));
        // A quarter larger than the dull bead and a little higher, so that a lit bead covers the
        // one under it.
        Show(gold, SampleScenes::Colored(MeshShapes::Sphere(kBeadRadius * 1.25f, 6), Theme::kGold));
        gold.SetActive(false);
        filler.beads.emplace_back(gold);
    }
    ring.SetActive(false);
    return ring;
}

}  // namespace

void HenCatcher::HandleCreated() {
    // The reach has to be set by the time this runs. With none, nothing is subscribed and the
    // catcher notices no hens.
    if (reach) {
        reach->TriggerEntered.Add(*this, &HenCatcher::OnReachEntered);
        reach->TriggerExited.Add(*this, &HenCatcher::OnReachExited);
    }
}

void HenCatcher::OnReachEntered(Collider& other) {
    // The collider may belong to anything, so the search starts from the main object it is part
    // of, and whatever has no Catchable is passed over.
    if (auto* hen = GetMainSceneObject(other).Find<Catchable>()) {
        CatchableEnter(*hen);
    }
}

void HenCatcher::OnReachExited(Collider& other) {
    if (auto* hen = GetMainSceneObject(other).Find<Catchable>()) {
        CatchableExit(*hen);
    }
}

void CatchRing::HandleLateFrame() {
    if (!catchable || !ring) {
        return;
    }
    const bool isCatching = catchable->HasCatcher();
    // Switches the ring when the answer changes and not in each frame.
    if (ring->IsActiveSelf() != isCatching) {
        ring->SetActive(isCatching);
    }
    if (!isCatching) {
        return;
    }
    // Progress runs from 1 down to 0 and the count is rounded down: with 0.6 left, 0.4 * 12 = 4.8
    // lights four beads, and the twelfth lights when nothing is left.
    const int lit = Math::FloorToInt((1 - catchable->CatchProgress()) * static_cast<float>(beads.size()));
    // Goes through the whole ring each time, so beads also go dark again when progress climbs
    // back, as for a new catch.
    for (int bead = 0; bead < static_cast<int>(beads.size()); ++bead) {
        SceneObject& gold = *beads[static_cast<std::size_t>(bead)];
        if (gold.IsActiveSelf() != (bead < lit)) {
            gold.SetActive(bead < lit);
        }
    }
}

Pickup& OrangeTemplate() {
    return DefineTemplate<Pickup>("SampleOrange", BuildOrange);
}

PickupSpawner& AddOrangeDrop(SceneObject& crow, DrelkAssets::DamageableSystem::IDamageable& health) {
    auto& spawner = crow.Add<PickupSpawner>();
    spawner.pickupTemplate = OrangeTemplate();
    spawner.countRange = kOrangesPerCrow;
    spawner.radiusRange = kHopDistance;
    // The spawner sits on the crow itself, so the oranges start from where it died. One
    // subscription serves for each later death too.
    health.Died().Add(spawner, &PickupSpawner::Spawn);
    return spawner;
}

Pickupper& AddOrangeCollector(SceneObject& keeper) {
    SceneObject& reach = keeper.AddChild("OrangeReach");
    auto& trigger = reach.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kBasketReach;
    // The sphere spans heights from -0.36 to 1.44, so it takes in oranges that lie on the ground,
    // although the basket they fly to hangs at 1.
    trigger.center = {0, kBasketReach * 0.6f, 0};

    SceneObject& basket = keeper.AddChild("Basket");
    basket.SetLocalPosition({0, kBasketHeight, 0});
    auto& collector = basket.Add<Pickupper>();
    // The trigger is on another child than the collector, so its entries have to be passed on
    // through a listener.
    collector.pickupTriggerEnterListeners = {reach.Add<ZoneEnterListener>()};
    // The orange swings a little past the basket before it drops in, shrinking as it goes.
    collector.positionCurve = AnimationCurve::Smooth({{0, 0}, {0.75f, 1.08f}, {1, 1}});
    collector.scaleCurve = AnimationCurve::Polyline({{0, 1}, {0.5f, 1.1f}, {1, 0.2f}});
    collector.pickupAbsorbDuration = kFlightSeconds;
    return collector;
}

Hen& AddHen(SceneObject& parent, Vector3 feet, float facing, float seconds) {
    SceneObject& root = parent.AddChild("Hen");
    root.SetLocalPosition(feet);
    root.SetLocalRotation(Math::AngleAxis(facing, Math::kUp));
    // The clips squash, lift and shrink this child, while the trigger and the ring stay on the
    // root and keep their size and place.
    SceneObject& body = root.AddChild("Body");
    Show(body, HenMesh());
    auto& trigger = root.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.35f;
    trigger.center = {0, 0.45f, 0};

    auto& hen = root.Add<Hen>();
    hen.catchDuration = seconds;
    const Quaternion nod = Math::AngleAxis(18, Math::kRight);
    // Stands still for 1.6 seconds, dips by 18 degrees within 0.2 and is up again at 2.1, when the
    // loop starts over.
    auto& moves = body.Add<ClipPlayer>(Clip("Peck").Rotation3D({{0, {}}, {1.6f, {}}, {1.8f, nod}, {2.1f, {}}}).Loop());
    moves.playOnEnable = true;
    moves.Add(Clip("Flap").Squash(Keys::Pulse(1, 0.85f, 0.18f)).MoveByY(Keys::Pulse(0, 0.08f, 0.18f)).Loop());
    // Rises by 0.7 while it shrinks away, then switches off the root, which takes the trigger and
    // the ring with it.
    moves.Add(Clip("Caught")
                  .MoveByY({{0, 0}, {0.2f, 0.5f}, {0.45f, 0.7f}})
                  .ScaleBy({{0, 1}, {0.2f, 1.1f}, {0.45f, 0}})
                  .AtEnd(root, &SceneObject::SetActive, false));
    hen.ChasingStartEvent.Add(moves, [&moves] { moves.Play("Flap"); });
    // A chase also ends when the hen has been caught. Going back to pecking then would cut off the
    // Caught clip, and with it the step at its end that removes the hen.
    hen.ChasingEndEvent.Add(moves, [&moves, &hen] {
        if (!hen.IsCatched()) {
            moves.Play("Peck");
        }
    });
    hen.CatchingCompletedEvent.Add(moves, [&moves] { moves.Play("Caught"); });
    AddRing(root, hen);
    return hen;
}

HenCatcher& AddHenCatcher(SceneObject& keeper) {
    SceneObject& reach = keeper.AddChild("HenReach");
    auto& trigger = reach.Add<SphereCollider>();
    trigger.isTrigger = true;
    // Together with the hen's own trigger of 0.35, a hen is noticed when its middle is about 1.55
    // from the keeper's.
    trigger.radius = kHenReach;
    trigger.center = {0, 0.4f, 0};
    auto& catcher = reach.Add<HenCatcher>();
    catcher.reach = trigger;
    return catcher;
}

}  // namespace SampleHarvest
