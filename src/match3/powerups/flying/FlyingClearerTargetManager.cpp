/*
 * Searches the board for cells worth a flying clearer and hands each clearer one of them. Good
 * targets sit in one set and fallback pieces in another. A request first clears both sets of what
 * is no longer valid, then looks for an existing assignment, and only then searches for more. A
 * minimum interval limits the searches, so a request may have to do with what an earlier one
 * found.
 */
#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/obstacles/Curtain.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace {

bool IsAttackable(const IGridContent* content) {
    return dynamic_cast<const IGridAttackable*>(content) != nullptr;
}

/// Toasters and cauldrons stay on the board when they have given all that the level asks for.
bool HasServedItsGoal(const IGridItem& item) {
    const bool isProducer = item.Type() == ItemTypeEnum::Toaster || item.Type() == ItemTypeEnum::Cauldron;
    // The type is tested first, because the reference cast throws for an item that is not
    // attackable.
    return isProducer && dynamic_cast<const IGridAttackable&>(item).IdealAttackerCount() == 0;
}

}  // namespace

void FlyingClearerTargetManager::HandleCreated() {
    runner = Object().FindInParents<Match3Runner>();
    // Lets a first search through at time 0, which the interval would otherwise hold back.
    lastAddNewTargetsTime = -addNewTargetsMinInterval;
}

FlyingClearerTargetManager::ColorList FlyingClearerTargetManager::GetTargetColors(const Match3Runner& runner) {
    ColorList colors;
    for (const LevelTargetData& goal : runner.loadedLevel->levelData.targetDatas) {
        if (const auto* dots = goal.levelTarget.As<LevelTarget_Dot>(); dots && !dots->IsCompleted()) {
            Lists::AddUnique(colors, dots->ColorGroup());
        }
    }
    for (const Match3::ColorMask color : Curtain::GetPendingCurtainColors()) {
        Lists::AddUnique(colors, color);
    }
    return colors;
}

FlyingClearerTargetManager& FlyingClearerTargetManager::Of(const FlyingClearer& clearer) {
    return clearer.Runner().Object().Get<FlyingClearerTargetManager>();
}

void FlyingClearerTargetManager::UnsetTarget(const FlyingClearer& clearer) {
    FlyingClearerTargetManager& manager = Of(clearer);
    // The assignment may be in either set.
    manager.data.UnsetAttackerTarget(clearer);
    manager.badData.UnsetAttackerTarget(clearer);
}

// A good target that is already assigned is kept, so the clearer does not change course. Failing
// that, a good one with room comes before the clearer's old fallback. Only fallbacks may be
// overcrowded, and the result is null when there are none of those either.
FlyingClearerTargetManager::Target FlyingClearerTargetManager::Assign(FlyingClearer& clearer) {
    Log::Warning("Updating existing targets @ time of {}", Time::Now());
    ClearInvalidTargets();
    MoveTargetsThatTurnedBad();
    if (Target assigned = data.TryGetTarget(clearer)) {
        return assigned;
    }

    AddNewTargets();
    if (data.HasTargetWithCapacity()) {
        return data.SelectTarget(clearer, /*allowOvercrowding=*/false);
    }
    Target assigned = badData.TryGetTarget(clearer);
    return assigned ? assigned : badData.SelectTarget(clearer, /*allowOvercrowding=*/true);
}

bool FlyingClearerTargetManager::HasGoodTarget() {
    if (!isClearingInvalidTargets && !data.HasTargetWithCapacity()) {
        AddNewTargets();
    }
    return data.HasTargetWithCapacity();
}

void FlyingClearerTargetManager::ClearInvalidTargets() {
    // The validity check of a fallback target calls HasGoodTarget, and a search from there could
    // add to the list being walked. The good set is cleared first, so fallbacks are judged by what
    // is left of it.
    isClearingInvalidTargets = true;
    for (DataWrapper* set : {&data, &badData}) {
        set->RemoveTargets([](const FlyingClearerTarget& target) { return !target.IsValid(); });
    }
    isClearingInvalidTargets = false;
}

void FlyingClearerTargetManager::MoveTargetsThatTurnedBad() {
    const ColorList targetColors = GetTargetColors(*runner);
    const auto hasTurnedBad = [&](const FlyingClearerTarget& target) {
        // The exact type leaves out targets below a dwarf, whose worth does not depend on their
        // colour.
        const Dot* dot = typeid(target) == typeid(FlyingClearerTarget_Item) ? target.GridCell().ItemAsDot() : nullptr;
        return dot && !Lists::Contains(targetColors, dot->ColorGroup());
    };
    // Removal drops the assignments too, so the clearers bound for these targets choose again.
    for (const Target& target : data.RemoveTargets(hasTurnedBad)) {
        badData.AddTarget(target);
    }
}

void FlyingClearerTargetManager::AddNewTargets() {
    if (Time::Now() - lastAddNewTargetsTime < addNewTargetsMinInterval) {
        return;
    }
    lastAddNewTargetsTime = Time::Now();
    Log::Warning("Adding new targets @ time of {}", Time::Now());

    const ColorList targetColors = GetTargetColors(*runner);
    const Grid& grid = runner->Grid();
    for (int x = 0; x < grid.Width(); ++x) {
        // Starts empty in each column, since a dwarf counts only for the cells examined after it
        // in its own column.
        IGridItem* dwarf = nullptr;
        for (int y = 0; y < grid.Height(); ++y) {
            if (Match3::GridCell* cell = grid.Item(x, y); cell && runner->CanCellBeAttackedByPowerup(*cell)) {
                ExamineCell(*cell, targetColors, dwarf);
            }
        }
    }
}

void FlyingClearerTargetManager::ExamineCell(Match3::GridCell& cell, const ColorList& targetColors, IGridItem*& dwarf) {
    if (data.TargetExists([&](const auto& target) { return &target.GridCell() == &cell && target.IsValid(); })) {
        return;
    }
    // An overlay that cannot be attacked shields the whole cell. One that can is added without
    // ending the check, so such an overlay above a wanted dot gives two targets.
    if (cell.HasOverlay()) {
        if (!IsAttackable(cell.Overlay())) {
            return;
        }
        data.AddTarget(std::make_shared<FlyingClearerTarget_Overlay>(cell));
    }

    if (cell.ItemType() == ItemTypeEnum::Dwarf && !dwarf) {
        dwarf = cell.Item();
    }
    if (cell.HasItem() && cell.ItemType() != ItemTypeEnum::Dwarf) {
        ExamineItem(cell, targetColors, dwarf);
    }

    if (TypeEnumUtilities::IsCommon(cell.ItemType()) && IsAttackable(cell.Underlay())) {
        data.AddTarget(std::make_shared<FlyingClearerTarget_Underlay>(cell));
    }
}

// A wanted colour is considered first, then a place below a dwarf, then being an obstacle. Any
// other dot becomes a fallback if no good target has room at this point of the search. A good one
// found later makes that fallback invalid for as long as it has room.
void FlyingClearerTargetManager::ExamineItem(Match3::GridCell& cell, const ColorList& targetColors, IGridItem* dwarf) {
    if (HasServedItsGoal(*cell.Item())) {
        return;
    }
    const Dot* dot = cell.ItemAsDot();
    const bool isWantedDot = dot && Lists::Contains(targetColors, dot->ColorGroup());
    if (dwarf && !isWantedDot) {
        data.AddTarget(std::make_shared<FlyingClearerTarget_BelowDwarf>(cell, *dwarf));
    } else if (isWantedDot || TypeEnumUtilities::IsObstacle(cell.ItemType())) {
        data.AddTarget(std::make_shared<FlyingClearerTarget_Item>(cell));
    } else if (dot && !data.HasTargetWithCapacity()) {
        badData.AddTarget(std::make_shared<FlyingClearerTarget_Item_Bad>(cell, *this));
    }
}
