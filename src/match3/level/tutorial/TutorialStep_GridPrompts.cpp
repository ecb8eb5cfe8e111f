/*
 * Runs tutorial steps that light up some cells of the board and wait for a tap or a swap. The base
 * step waits out its delay, lifts the cells with their items, rounds off the lit area and then
 * awaits Prompt of the derived step, which limits the input and shows the hand. Finish undoes all
 * of this, EndPrompt included, before the base class ends the step. The lists filled while lifting
 * are the record of what has to be put back.
 */
#include "match3/level/tutorial/TutorialStep_GridPrompts.hpp"

#include "framework/tutorial/TutorialHandClickManager.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/tutorial/TutorialUtilities.hpp"
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"
#include "match3/powerups/boosters/BoosterExploderScreen.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "platform/scene/Scenes.hpp"

using namespace DrelkAssets::Tutorial;
using DrelkAssets::UiScreenSystem::UiScreenImpl;
using Match3::GridCell;

namespace {

struct Corner {
    /// Rows count downwards.
    Vector2Int towards;
    float angle;
};

// With rows counting downwards, {1, -1} is the top right corner, for which the template is drawn;
// each further entry turns it by another quarter, -90 standing for 270.
constexpr Corner kCorners[] = {{{1, -1}, 0}, {{-1, -1}, 90}, {{-1, 1}, 180}, {{1, 1}, -90}};

bool IsShown(const Ref<UiScreenImpl>& screen) {
    return screen && screen->UiScreen().IsShown();
}

}  // namespace

void TutorialStep_GridPrompt::Run() {
    // Not before now: a help level has no board when its tutorial starts.
    runner = Scenes::Find<Match3Runner>();
    TutorialStep_Base::Run();
    StartRoutine(SpotlightAndPrompt());
}

Routine TutorialStep_GridPrompt::SpotlightAndPrompt() {
    co_await WaitFor(delay);
    // Stays off for the whole prompt; Finish turns it on again.
    TutorialUtilities::TrySetUiCanvasBlocksRaycast(false);
    for (const Vector2Int& coordinates : coordinatesToHighlight) {
        if (GridCell* cell = runner->Grid().Item(coordinates)) {
            Spotlight(*cell);
        }
    }
    // A loop of its own, because the corner test needs the complete list of lit cells.
    for (const auto& cell : onTopCells) {
        TintOuterCorners(*cell);
    }
    co_await Prompt();
    Finish();
}

void TutorialStep_GridPrompt::Spotlight(GridCell& cell) {
    onTopManager->SetOnTop_NotCanvas(cell.Object());
    onTopCells.emplace_back(cell);
    if (const IGridItem* item = cell.Item()) {
        // Under the cell, the item rises with it. The pair is noted so that Finish can return the
        // item to the common parent.
        item->Object().SetParent(cell.Object());
        cellsAndItemsToUnparent.emplace_back(cell, item->Object());
    }
}

void TutorialStep_GridPrompt::TintOuterCorners(const GridCell& cell) {
    const auto isLit = [&](Vector2Int offset) { return Lists::Contains(onTopCells, cell.GetCellAt(offset)); };
    for (const auto& [towards, angle] : kCorners) {
        // A corner is rounded only if neither neighbour beside it is lit. For two lit cells side
        // by side, the left one gets its two left corners and the right one its two right corners,
        // so the pair reads as one shape. The diagonal neighbour is not looked at.
        if (!isLit({towards.x, 0}) && !isLit({0, towards.y})) {
            auto& tint = gridCellCornerTintTemplate->Get<PooledComponent>(&cell.Object(), {}, Math::RotationZ(angle));
            tint.Object().SetLocalScale(1);
            cornerTints.emplace_back(tint);
        }
    }
}

std::optional<TutorialHandTarget> TutorialStep_GridPrompt::HandTargetAt(Vector2Int coordinates) const {
    if (const GridCell* cell = runner->Grid().Item(coordinates)) {
        return TutorialHandTarget(cell->Object(), /*isCanvas=*/false);
    }
    return std::nullopt;
}

void TutorialStep_GridPrompt::Finish() {
    TutorialUtilities::TrySetUiCanvasBlocksRaycast(true);
    // Each list is emptied as it is taken, so a repeated call finds nothing left to put back.
    for (const auto& cell : std::exchange(onTopCells, {})) {
        onTopManager->UnsetOnTop(cell->Object());
    }
    for (const auto& tint : std::exchange(cornerTints, {})) {
        tint->Object().SetActive(false);
    }
    for (const auto& [cell, item] : std::exchange(cellsAndItemsToUnparent, {})) {
        // The item may have been given another parent during the prompt; then it is left where it
        // is.
        if (item->Parent() == &cell->Object()) {
            item->SetParent(runner->GridItemParent());
        }
    }
    EndPrompt();
    TutorialStep_Base::Finish();
}

Routine TutorialStep_GridClickPrompt::Prompt() {
    Runner().SetAllowedClicks(allowedClicks);
    // An index outside the list, such as -1, or a place without a cell means no hand, but the
    // limit on clicks still holds.
    if (const auto target = Lists::HasIndex(allowedClicks, promptClickIndex)
                                ? HandTargetAt(allowedClicks[promptClickIndex])
                                : std::nullopt) {
        clickManager->SetTarget(*target);
        clickManager->SetIsShown(true);
    }
    const int movesBefore = Runner().CurrentLimit();
    // The limit counts down, so a lower value means that a move was spent. A booster may start
    // without spending one, hence the second condition.
    co_await Until([&] { return Runner().CurrentLimit() < movesBefore || BoosterManager::IsBoosterRunning(); });
    if (BoosterManager::IsBoosterRunning()) {
        const Ref<UiScreenImpl> exploder = Scenes::Find<BoosterExploderScreen>();
        const Ref<UiScreenImpl> confirmation = Scenes::Find<BoosterConfirmationScreen>();
        // Keeps the step open until both booster screens are gone; a screen that the scene does
        // not have counts as not shown.
        co_await While([&] { return IsShown(exploder) || IsShown(confirmation); });
    }
}

void TutorialStep_GridClickPrompt::EndPrompt() {
    Runner().ClearAllowedClicks();
    clickManager->SetIsShown(false);
}

Routine TutorialStep_GridSwapPrompt::Prompt() {
    Runner().SetAllowedSwaps(allowedSwaps);
    if (Lists::HasIndex(allowedSwaps, promptSwapIndex)) {
        const auto& [from, to] = allowedSwaps[promptSwapIndex];
        const auto start = HandTargetAt(from);
        const auto finish = HandTargetAt(to);
        // The hand needs both ends, so one missing cell leaves it out altogether.
        if (start && finish) {
            dragManager = dragManagerTemplate->Create(*start, *finish, Provider());
        }
    }
    // Ends as soon as the swap begins, not when its matches are over.
    co_await Until([this] { return Runner().IsSwapping(); });
}

void TutorialStep_GridSwapPrompt::EndPrompt() {
    Runner().ClearAllowedSwaps();
    // Empty if no hand was made, and after an earlier call.
    if (const auto hand = std::exchange(dragManager, nullptr)) {
        hand->Finish();
    }
}
