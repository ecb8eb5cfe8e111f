#include "content/sample/GroveFight.hpp"

#include "content/sample/SampleCrowHarm.hpp"
#include "content/sample/SampleCrows.hpp"
#include "content/sample/SampleGrove.hpp"
#include "content/sample/SampleHarvest.hpp"
#include "content/sample/SampleHealthBars.hpp"
#include "content/sample/SampleLevels.hpp"
#include "content/sample/SampleSling.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/damage/DamageTypes.hpp"
#include "kit/damage/Damageable.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "kit/pickups/Pickup.hpp"
#include "kit/pickups/PickupSpawner.hpp"
#include "kit/pickups/Pickupper.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"

#include <algorithm>
#include <array>
#include <limits>

using namespace Widgets;
using DrelkAssets::DamageableSystem::Damageable;
using DrelkAssets::DamageableSystem::IDamageable;
using SampleSling::SeedKind;

namespace SampleGrove {

namespace {

float DistanceSquared(Vector3 a, Vector3 b) {
    const Vector3 offset = a - b;
    return glm::dot(offset, offset);
}

/// A crow's head, where its bars float.
constexpr float kCrowHeight = 0.85f;
/// The gate of the first crow, in the grove's order of gates.
constexpr int kFirstGate = 2;
/// How long a crow stays at each tree that it robs: long enough for a keeper who hurries to drive it off.
constexpr float kPeckSeconds = 4;
/// The hens, each somewhere the crows seldom go.
constexpr std::array<Vector3, 3> kHens{{{-5.6f, 0, -10.4f}, {1.2f, 0, -0.6f}, {-5.8f, 0, 5.6f}}};
constexpr std::array<float, kHens.size()> kHenFacings{{120, 200, 60}};

/// The trees in the order that a crow coming in at `gate` visits them: the nearest first.
std::vector<Vector3> RoundFrom(Vector3 gate, int offset) {
    std::vector<Vector3> trees = Layout().trees;
    std::ranges::stable_sort(
        trees, [gate](Vector3 a, Vector3 b) { return DistanceSquared(a, gate) < DistanceSquared(b, gate); });
    // Crows from one gate do not all peck at one tree.
    std::ranges::rotate(trees, trees.begin() + offset % static_cast<int>(trees.size()));
    return trees;
}

Damageable& AddGroveCrow(SceneObject& actors, int index, GroveRound& round, SceneObject& camera) {
    const std::vector<Vector3>& gates = Layout().crowGates;
    // The first crows come in by the side gaps, nearest the keeper, so that the fight starts soon.
    const Vector3 gate = gates[static_cast<std::size_t>(index + kFirstGate) % gates.size()];
    auto& mover = SampleCrows::AddCrow(actors, gate, RoundFrom(gate, index / static_cast<int>(gates.size())));
    SceneObject& crow = mover.Object();
    crow.SetName("Crow" + std::to_string(index + 1));
    Damageable& health = SampleCrowHarm::MakeHurtable(crow);
    // Above the panel and its figures.
    SampleHealth::ShowFloatingHealth(crow, kCrowHeight + 0.5f);
    SampleHealth::AddHealthPanel(crow, kCrowHeight, camera);
    if (SceneObject* body = crow.FindChild("Body")) {
        SampleHealth::ShrinkWithHealth(*body, 0.7f);
    }
    SampleHarvest::AddOrangeDrop(crow, health);
    health.Died().Add(round, [&round](IDamageable&) { round.CrowFell(); });
    auto& theft = crow.Add<CrowTheft>();
    theft.round = round;
    theft.health = health;
    theft.seconds = kPeckSeconds;
    auto& crowRound = crow.Get<SampleCrows::CrowRound>();
    crowRound.peckSeconds = kPeckSeconds;
    crowRound.ReachedTree.Add(theft, [&theft](SampleCrows::CrowRound&) { theft.Begin(); });
    crow.SetActive(false);
    return health;
}

/// The three seed buttons, named below, in a column at the right edge of the screen, above the counts of the round.
void AddSeedButtons(SceneObject& hud, SampleSling::Sling& sling, SlingAim& aim) {
    SceneObject& column = AddGroup(hud, "Seeds", BottomRight(-110, 860, 150, 600));
    auto& picker = column.Add<SeedPicker>();
    picker.sling = sling;
    picker.aim = aim;
    struct SeedButton {
        const char* name;
        const char* icon;
        const char* term;
    };
    constexpr std::array<SeedButton, 3> kSeeds{{{"Stone", "sample/seed-stone", "Sample/Grove/Stone"},
                                                {"FireSeed", "sample/seed-fire", "Sample/Grove/Fire"},
                                                {"IceSeed", "sample/seed-ice", "Sample/Grove/Ice"}}};
    constexpr std::array<Hue, 3> kHues{Hue::Blue, Hue::Orange, Hue::Green};
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        const float y = -80 - 200 * static_cast<float>(i);
        Button& button = AddIconButton(column, kSeeds[i].name, kSeeds[i].icon, Top(0, y, 130), kHues[i]);
        AddLabel(button.Object(), kSeeds[i].term, Bottom(0, -34, 200, 60), TextStyles::kLight.Sized(40));
        button.onClick.Add(picker, [&picker, kind = static_cast<SeedKind>(i)] { picker.Pick(kind); });
        picker.buttons.emplace_back(button);
    }
}

/// Where an ice seed should go to meet `crow`: it flies straight to a spot, so it goes to where the crow's body will be
/// when it gets there.
Vector3 AheadOf(const SceneObject& crow, Vector3 from) {
    const Collider* body = crow.Find<Collider>();
    const Vector3 now = body ? body->WorldCenter() : crow.Position();
    const auto* agent = crow.Find<NavMeshAgent>();
    const auto* mover =
        SampleSling::IceSeedTemplate().Object().Find<DrelkAssets::DamageableSystem::Projectile::ProjectileMover>();
    if (!agent || !mover || mover->speed <= 0) {
        return now;
    }
    const Vector3 velocity = agent->Velocity();
    return now + velocity * (glm::distance(now, from) / mover->speed);
}

/// The basket's button, at the left edge below the sound's.
void AddBasketButton(SceneObject& hud, SceneObject& keeper, DrelkAssets::PickupSystem::Pickupper& collector) {
    Button& button = AddIconButton(hud, "CarryBasket", "ui/icons/orange", TopLeft(100, -500, 130), Hue::Green);
    AddLabel(button.Object(), "Sample/Grove/Basket", Bottom(0, -34, 230, 60), TextStyles::kLight.Sized(40));
    auto& basket = button.Object().Add<Basket>();
    basket.collector = collector;
    basket.reach = keeper.FindChild("OrangeReach");
    basket.button = button;
    button.onClick.Add(basket, &Basket::Toggle);
}

}  // namespace

bool Basket::IsCarried() const {
    return collector && collector->IsEnabled();
}

void Basket::Toggle() {
    if (!collector) {
        return;
    }
    const bool carries = !IsCarried();
    // The basket before its reach: switched on again, the reach meets the oranges already within it, and the basket
    // must be ready for them.
    collector->SetEnabled(carries);
    if (reach) {
        reach->SetActive(carries);
    }
}

void Basket::HandleLateFrame() {
    if (button) {
        button->Object().SetLocalScale(Vector3(IsCarried() ? 1 : 0.85f));
        IconOf(*button).color.a = IsCarried() ? 1 : 0.45f;
    }
}

void CrowTheft::Begin() {
    if (health) {
        left_ = seconds;
        healthAtStart_ = health->Health();
    }
}

void CrowTheft::HandleFrame() {
    if (left_ < 0) {
        return;
    }
    left_ -= Time::Delta();
    const bool isHurt = !health || !health->IsAlive() || health->Health() < healthAtStart_;
    if (isHurt) {
        left_ = -1;
    } else if (left_ <= 0) {
        left_ = -1;
        if (round) {
            round->OrangeStolen();
        }
    }
}

void CrowWaves::SendWave() {
    for (int i = 0; i < perWave && sent < static_cast<int>(crows.size()); ++i) {
        if (const Ref<SceneObject>& crow = crows[static_cast<std::size_t>(sent++)]) {
            crow->SetActive(true);
        }
    }
}

void CrowWaves::HandleFrame() {
    if (!round || !round->IsPlaying() || sent >= static_cast<int>(crows.size())) {
        return;
    }
    if (untilNext_ < 0) {
        untilNext_ = firstWaveAfter;
    }
    untilNext_ -= Time::Delta();
    if (untilNext_ <= 0) {
        SendWave();
        untilNext_ = interval;
    }
}

Damageable* SlingAim::Nearest() const {
    const Vector3 from = Object().Position();
    Damageable* nearest = nullptr;
    float nearestDistance = range * range;
    for (const Ref<Damageable>& crow : crows) {
        if (!crow || !crow->IsAlive() || !crow->Object().IsActiveInHierarchy()) {
            continue;
        }
        const float distance = DistanceSquared(crow->Object().Position(), from);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = crow.Get();
        }
    }
    return nearest;
}

void SlingAim::HandleFrame() {
    untilNext_ -= Time::Delta();
    if (untilNext_ > 0 || isHeld || !round || !round->IsPlaying() || !sling) {
        return;
    }
    if (Damageable* target = Nearest()) {
        if (sling->seed == SeedKind::ice) {
            sling->ThrowAt(AheadOf(target->Object(), Object().Position()));
        } else {
            sling->ThrowAt(*target);
        }
        untilNext_ = interval;
    }
}

void SeedPicker::Pick(SeedKind kind) {
    if (!sling || !aim) {
        return;
    }
    aim->isHeld = sling->seed == kind && !aim->isHeld;
    sling->SetSeed(kind);
}

void SeedPicker::HandleLateFrame() {
    if (!sling) {
        return;
    }
    const bool isHeld = aim && aim->isHeld;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            const bool chosen = !isHeld && static_cast<std::size_t>(sling->seed) == i;
            buttons[i]->Object().SetLocalScale(Vector3(chosen ? 1.15f : 0.85f));
        }
    }
}

Rush RushAll() {
    Rush rush;
    SceneObject* actors = Scenes::FindNamed("Actors");
    if (!actors) {
        return rush;
    }
    for (CrowWaves* waves : actors->FindAllInChildren<CrowWaves>()) {
        while (waves->sent < static_cast<int>(waves->crows.size())) {
            waves->SendWave();
        }
        rush.crows += waves->sent;
    }
    for (SlingAim* aim : actors->FindAllInChildren<SlingAim>()) {
        aim->interval = 0;
        aim->range = std::numeric_limits<float>::max();
        aim->isHeld = false;
        rush.sling = aim->sling;
    }
    const auto countOranges = [] {
        return static_cast<int>(Scenes::FindAll<DrelkAssets::PickupSystem::Pickup>().size());
    };
    const int before = countOranges();
    for (DrelkAssets::PickupSystem::PickupSpawner* drop :
         actors->FindAllInChildren<DrelkAssets::PickupSystem::PickupSpawner>()) {
        drop->Spawn();
    }
    rush.oranges = countOranges() - before;
    return rush;
}

void AddFight(Scene& scene, SceneObject& grove, SceneObject& actors, SceneObject& keeper, GroveRound& round,
              SceneObject& hud, SceneObject& camera) {
    // Under the HUD, which the bars pass behind.
    SampleHealth::AddFloatingHealthBars(
        SampleLevels::AddAdaptingCanvas(scene, "HealthBars", CanvasOrder::kHud - 1).Object());
    auto& waves = actors.Add<CrowWaves>();
    waves.round = round;
    auto& sling = SampleSling::AddSling(
        keeper, {SampleCrowHarm::StoneHit(), SampleCrowHarm::FireSeedHit(), SampleCrowHarm::IceSeedHit()});
    auto& aim = keeper.Add<SlingAim>();
    aim.round = round;
    aim.sling = sling;
    for (int index = 0; index < round.crows; ++index) {
        Damageable& crow = AddGroveCrow(actors, index, round, camera);
        waves.crows.emplace_back(crow.Object());
        aim.crows.emplace_back(crow);
    }
    AddSeedButtons(hud, sling, aim);

    AddBasketButton(hud, keeper, SampleHarvest::AddOrangeCollector(keeper));
    SampleHarvest::AddHenCatcher(keeper);
    for (std::size_t i = 0; i < kHens.size(); ++i) {
        SampleHarvest::AddHen(actors, kHens[i], kHenFacings[i]).Object().SetName("Hen" + std::to_string(i + 1));
    }
    // Across the way from the west gap to the trees behind the second wall.
    SampleCrowHarm::AddThornHedge(grove, {-3.4f, 0, 6.4f}, {1.8f, 0.7f, 0.45f});
}

}  // namespace SampleGrove
