/*
 * Locks and unlocks a fixed list of board cells through the scene's match runner. Both calls walk
 * the same list, so it must not change between them, or some cells would stay locked.
 */
#include "match3/level/tutorial/TutorialAction_LockCells.hpp"

#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"

void TutorialAction_LockCells::HandleCreated() {
    runner = Scenes::Find<Match3Runner>();
}

void TutorialAction_LockCells::LockCells() {
    for (const Vector2Int& coordinates : coordinatesToOccupy) {
        // Coordinates without a cell are passed over.
        if (Match3::GridCell* cell = runner->Grid().Item(coordinates)) {
            runner->LockGridCell(*cell);
        }
    }
}

void TutorialAction_LockCells::UnlockCells() {
    for (const Vector2Int& coordinates : coordinatesToOccupy) {
        if (Match3::GridCell* cell = runner->Grid().Item(coordinates)) {
            runner->UnlockGridCell(*cell);
        }
    }
}
