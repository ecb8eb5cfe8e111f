/*
 * Turns a touch into a click or a swap on the runner. A press on an allowed cell selects it, and
 * later calls of HandleInput follow that gesture until it is released, dragged far enough or
 * interrupted. While a drag is on, the selected cell is set, and LetGo ends both together.
 */
#include "match3/engine/input/Match3InputManager.hpp"

#include "framework/utilities/PhysicsUtilities.hpp"
#include "framework/utilities/RayOnPlane.hpp"
#include "match3/engine/input/Match3InputDetector.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"
#include "platform/physics/Physics.hpp"

using Match3::GridCell;

namespace {

/// A perfect diagonal counts as vertical.
QuadDirectionEnum DirectionOf(Vector3 drag) {
    // The longer axis decides: a drag of (0.3, -0.6) goes Down.
    if (std::abs(drag.x) > std::abs(drag.y)) {
        return drag.x > 0 ? QuadDirectionEnum::Right : QuadDirectionEnum::Left;
    }
    return drag.y > 0 ? QuadDirectionEnum::Up : QuadDirectionEnum::Down;
}

}  // namespace

void Match3InputManager::HandleCreated() {
    runner_ = Object().Get<Match3Runner>();
    detector_ = Object().Get<Match3InputDetector>();
}

bool Match3InputManager::CanHandleInput() const {
    const Match3Runner& runner = *runner_;
    // Waiting for these powerups blocks input only while the runner is busy, so the player can
    // still act on a board at rest.
    const bool isStarting = runner.IsApplyingStartAndMagicBookPowerups() ||
                            (runner.IsWaitingToApplyStartAndMagicBookPowerups() && runner.IsBusy());
    const bool isEnding = runner.IsFinishing() || runner.IsApplyingFinishPowerups();
    const bool isTakenOver =
        BoosterManager::IsBoosterRunning() || ColorClearer::IsAnyApplying() || PowerupCombo_ColorAny::IsApplying();
    return !isStarting && !isEnding && !isTakenOver && !runner.IsValidSwapping() && !runner.IsRegenerating();
}

void Match3InputManager::HandleInput() {
    if (!CanHandleInput()) {
        // Drops a gesture under way as well, so it cannot resume when input opens again; the
        // player has to press anew.
        LetGo();
        return;
    }
    if (detector_->IsClickStart()) {
        if (GridCell* cell = CellUnderPointer(); cell && runner_->IsCellAllowedClickOrSwap(*cell)) {
            isDragging_ = true;
            SetSelectedCell(cell);
        }
    }
    if (!isDragging_) {
        return;
    }

    GridCell& cell = *selectedCell_;
    // The end is checked before the drag, so a release never swaps. Over the same cell it is a
    // click, elsewhere it does nothing.
    if (detector_->IsClickEnd()) {
        if (CellUnderPointer() == &cell) {
            runner_->Click(cell);
        }
        LetGo();
    } else if (!cell.HasItem() || TrySwapByDrag(cell)) {
        // Either the item has left the cell, or the drag has used up its one try.
        LetGo();
    }
}

bool Match3InputManager::TrySwapByDrag(GridCell& cell) {
    const std::optional<Vector3> pointer = PointerOnGridPlane();
    // A drag counts from half a cell's width away from the cell's centre; with cells 1 wide, that
    // is 0.5.
    if (!pointer || glm::distance(*pointer, cell.Position()) < runner_->Grid().CellSize().x / 2) {
        return false;
    }
    const QuadDirectionEnum direction = DirectionOf(*pointer - cell.Position());
    GridCell* neighbour = cell.GetCellAt(Grid::Step(direction));
    if (!neighbour) {
        // At the edge or a hole there is no second cell, so the runner gets only the direction.
        runner_->Swap(cell, direction);
    } else if (runner_->IsCellAllowedClickOrSwap(*neighbour)) {
        runner_->Swap(cell, *neighbour);
    }
    // Also true when the neighbour may not be swapped, so that the drag ends instead of trying
    // again each frame.
    return true;
}

void Match3InputManager::LetGo() {
    isDragging_ = false;
    SetSelectedCell(nullptr);
}

void Match3InputManager::SetSelectedCell(GridCell* cell) {
    // The old cell is released before the new one is pressed, so choosing the same cell again
    // leaves it pressed.
    if (selectedCell_) {
        selectedCell_->SetIsPressed(false);
    }
    selectedCell_ = cell;
    if (cell) {
        cell->SetIsPressed(true);
    }
}

GridCell* Match3InputManager::CellUnderPointer() const {
    const auto hit = Physics::Raycast(detector_->GetRay(), rayDistance);
    if (!hit) {
        return nullptr;
    }
    const SceneObject& object = GetHitObjectFromHitInfo(*hit);
    return object.Tag() == gridCellTag ? FindGridCellFromHitObject(object) : nullptr;
}

SceneObject& Match3InputManager::GetHitObjectFromHitInfo(const RaycastHit& hit) {
    return DrelkAssets::Utilities::PhysicsUtilities::GetMainSceneObject(hit);
}

GridCell* Match3InputManager::FindGridCellFromHitObject(const SceneObject& hitObject) const {
    GridCell* cell = hitObject.Find<GridCell>();
    // The ray can hit cells of another grid, which must not reach this runner.
    return cell && &cell->Grid() == &runner_->Grid() ? cell : nullptr;
}

// Uses the plane of the items instead of a physics hit, so a drag can be followed beyond the edge
// and over holes. It is empty when the ray gives no point on the plane.
std::optional<Vector3> Match3InputManager::PointerOnGridPlane() const {
    const SceneObject& plane = runner_->GridItemParent();
    return RayOnPlane(detector_->GetRay(), plane.Position(), plane.Forward());
}
