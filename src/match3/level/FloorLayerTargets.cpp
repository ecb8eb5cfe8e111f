/*
 * Measures progress by scanning the whole grid again on every subscribed event, so a spill and a
 * clearing are handled alike. The goal is complete only when no cell has the layer, no source
 * stands on the board and the kind reports nothing more to come. The two kinds at the end supply
 * their events and that last answer.
 */
#include "match3/level/FloorLayerTargets.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/HoneyPot.hpp"
#include "match3/obstacles/IceSculpture.hpp"
#include "platform/scene/Scenes.hpp"

void FloorLayerTarget::Initialize_Internal() {
    runner = Scenes::Find<Match3Runner>();
    // Has to come before Subscribe, because RecountOn dereferences this optional.
    subscriptions_.emplace();
    Subscribe();
    // A spill of either kind replaces what lay there without clearing it.
    RecountOn(HoneyPot::MovingHoneyFinished);
    RecountOn(IceSculpture::MovingIceFinished);

    // The given target covers the layer already lying there; this adds the most that the sources
    // can spill. With a target of 10 and two sources of 4 cells each, it becomes 10 + 2 * 4 = 18.
    SetTargetValue(TargetValue() + CountSources() * cellsPerSource_);
    UpdateRemainingValue();
}

void FloorLayerTarget::UpdateRemainingValue() {
    const auto hasLayer = [this](const auto& cell) {
        return cell->HasUnderlay() && cell->Underlay()->Type() == layer_;
    };
    _remainingValue = static_cast<int>(std::ranges::count_if(runner->Grid().Cells(), hasLayer));
    // Set before Updated is raised, since CurrentValue and Label both depend on the flag. A later
    // recount can set it back to false.
    SetIsCompleted(_remainingValue == 0 && CountSources() == 0 && !IsMoreComing());
    Updated.Raise();
}

int FloorLayerTarget::Validate(int, const LevelData& levelData) const {
    return levelData.GetCellCountWithUnderlay(layer_);
}

int FloorLayerTarget::CountSources() const {
    // A large obstacle counts in its primary cell only.
    return static_cast<int>(std::ranges::count_if(runner->Grid().Cells(), [this](const auto& cell) {
        // The type is compared first, so Item() is followed only in a cell that holds the source.
        return cell->ItemType() == source_ && cell == cell->Item()->GridCell();
    }));
}

LevelTarget_Honey::LevelTarget_Honey()
    : FloorLayerTarget(UnderlayTypeEnum::Honey, ItemTypeEnum::HoneyPot, HoneyPot::HONEY_TARGET_COUNT) {}

void LevelTarget_Honey::Subscribe() {
    RecountOn(Honey::Cleared);
    RecountOn(HoneyPot::Cleared_Static);
}

bool LevelTarget_Honey::IsMoreComing() const {
    const auto givesPot = [](const SpawnerData::SpawnData& entry) {
        return entry.itemType == ItemTypeEnum::HoneyPot && entry.count > 0;
    };
    // While honey is moving, its pot may be gone and its cells not yet covered, so the grid alone
    // would look finished. Spawner entries whose count is 0 do not hold the goal open.
    return HoneyPot::IsMovingHoney() || std::ranges::any_of(runner->SpawnerDatas(), [&](const auto& spawner) {
               return std::ranges::any_of(spawner.second.spawnDatas, givesPot);
           });
}

LevelTarget_Ice::LevelTarget_Ice()
    : FloorLayerTarget(UnderlayTypeEnum::Ice, ItemTypeEnum::IceSculpture, IceSculpture::ICE_TARGET_COUNT) {}

void LevelTarget_Ice::Subscribe() {
    RecountOn(Ice::Cleared);
    RecountOn(IceSculpture::Cleared_Static);
}

bool LevelTarget_Ice::IsMoreComing() const {
    return IceSculpture::IsMovingIce();
}
