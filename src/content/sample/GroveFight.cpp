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
#include "platform/scene/SceneObject.hpp"

#include <algorithm>
#include <array>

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
    const Vector3 gate = gates[static_cast<std::size_t>(index) % gates.size()];
    auto& mover = SampleCrows::AddCrow(actors, gate, RoundFrom(gate, index / static_cast<int>(gates.size())));
    SceneObject& crow = mover.Object();
    crow.SetName("Crow" + std::to_string(index + 1));
    Damageable& health = SampleCrowHarm::MakeHurtable(crow);
    SampleHealth::ShowFloatingHealth(crow, kCrowHeight + 0.25f);
    SampleHealth::AddHealthPanel(crow, kCrowHeight, camera);
    if (SceneObject* body = crow.FindChild("Body")) {
        SampleHealth::ShrinkWithHealth(*body, 0.7f);
    }
    SampleHarvest::AddOrangeDrop(crow, health);
    health.Died().Add(round, [&round](IDamageable&) { round.CrowFell(); });
    crow.Get<SampleCrows::CrowRound>().ReachedTree.Add(round, [&round] { round.OrangeStolen(); });
    crow.SetActive(false);
    return health;
}

/// The three seed buttons, in a column at the right edge of the screen, above the counts of the round.
void AddSeedButtons(SceneObject& hud, SampleSling::Sling& sling) {
    SceneObject& column = AddGroup(hud, "Seeds", BottomRight(-110, 700, 150, 480));
    auto& picker = column.Add<SeedPicker>();
    picker.sling = sling;
    constexpr std::array<std::pair<const char*, const char*>, 3> kSeeds{
        {{"Stone", "ui/icons/seed-stone"}, {"FireSeed", "ui/icons/seed-fire"}, {"IceSeed", "ui/icons/seed-ice"}}};
    constexpr std::array<Hue, 3> kHues{Hue::Blue, Hue::Orange, Hue::Green};
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        const float y = -80 - 160 * static_cast<float>(i);
        Button& button = AddIconButton(column, kSeeds[i].first, kSeeds[i].second, Top(0, y, 130), kHues[i]);
        button.onClick.Add(sling, [&sling, kind = static_cast<SeedKind>(i)] { sling.SetSeed(kind); });
        picker.buttons.emplace_back(button);
    }
}

}  // namespace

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
    if (untilNext_ > 0 || !round || !round->IsPlaying() || !sling) {
        return;
    }
    if (Damageable* target = Nearest()) {
        sling->ThrowAt(*target);
        untilNext_ = interval;
    }
}

void SeedPicker::HandleLateFrame() {
    if (!sling) {
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            const bool chosen = static_cast<std::size_t>(sling->seed) == i;
            buttons[i]->Object().SetLocalScale(Vector3(chosen ? 1.15f : 0.85f));
        }
    }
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
    AddSeedButtons(hud, sling);

    SampleHarvest::AddOrangeCollector(keeper);
    SampleHarvest::AddHenCatcher(keeper);
    for (std::size_t i = 0; i < kHens.size(); ++i) {
        SampleHarvest::AddHen(actors, kHens[i], kHenFacings[i]).Object().SetName("Hen" + std::to_string(i + 1));
    }
    // Across the way from the west gap to the trees behind the second wall.
    SampleCrowHarm::AddThornHedge(grove, {-3.4f, 0, 6.4f}, {1.8f, 0.7f, 0.45f});
}

}  // namespace SampleGrove
