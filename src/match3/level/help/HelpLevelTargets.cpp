/*
 * Finds out whether the obstacles are gone by scanning the cells, not by counting clears. Each
 * clear event of a block or of ice starts a check one frame later, and the first scan that finds
 * neither completes the goal. The subscriptions and the grid last from `Initialize_Internal` to
 * `CleanUp`.
 */
#include "match3/level/help/HelpLevelTargets.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/LayeredBlocks.hpp"
#include "platform/scene/Scenes.hpp"

namespace HelpLevels {
namespace {

bool HasObstacle(const Ref<Match3::GridCell>& cell) {
    return cell->ItemType() == ItemTypeEnum::Block ||
           (cell->HasUnderlay() && cell->Underlay()->Type() == UnderlayTypeEnum::Ice);
}

}  // namespace

void HelpLevelTarget_ClearObstacles::Initialize_Internal() {
    grid = Scenes::Find<Grid>();
    Block::Cleared_Static.Add(*this, &HelpLevelTarget_ClearObstacles::CheckCompletion);
    Ice::Cleared.Add(*this, &HelpLevelTarget_ClearObstacles::CheckCompletion);
    SetIsCompleted(false);
}

void HelpLevelTarget_ClearObstacles::CleanUp() {
    Block::Cleared_Static.RemoveAll(*this);
    Ice::Cleared.RemoveAll(*this);
    grid = nullptr;
}

std::string HelpLevelTarget_ClearObstacles::Label() const {
    return fmt::format("{}/{}", CurrentValue(), TargetValue());
}

void HelpLevelTarget_ClearObstacles::SetIsCompleted(bool isCompleted) {
    // Two obstacles cleared together start two checks; the first one completes the goal and the
    // second returns here, so `Completed` is raised once.
    if (std::exchange(isCompleted_, isCompleted) == isCompleted) {
        return;
    }
    Updated.Raise();
    if (isCompleted) {
        Completed.Raise();
    }
}

void HelpLevelTarget_ClearObstacles::CheckCompletion() {
    if (!IsCompleted()) {
        RoutineRunner::RunRoutine(CheckNextFrame());
    }
}

/// An obstacle may say that it is cleared before it has left its cell.
Routine HelpLevelTarget_ClearObstacles::CheckNextFrame() {
    co_await NextFrame();
    // `CleanUp` empties `grid`, so a check that is still waiting at that time does nothing.
    if (grid && std::ranges::none_of(grid->Cells(), HasObstacle)) {
        SetIsCompleted(true);
    }
}

HelpLevelTarget_Dot::HelpLevelTarget_Dot() {
    colorGroup = HelpDot::COLOR_GROUP;
}

std::string HelpLevelTarget_Dot::Label() const {
    // The count may run past the goal: 12 collected of 10 reads "10/10".
    return fmt::format("{}/{}", std::min(CurrentValue(), TargetValue()), TargetValue());
}

}  // namespace HelpLevels
