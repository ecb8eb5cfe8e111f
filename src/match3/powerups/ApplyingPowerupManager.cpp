/*
 * Keeps two lists for the whole run: powerups at work, and reserved cells with their occupiers. A
 * cell has one entry while at least one occupier holds it, and releasing the last one removes the
 * entry, so the presence of an entry is the answer to whether the cell is occupied. Every
 * reservation has to be matched by a release with the same occupier, either at once or through a
 * timed routine.
 */
#include "match3/powerups/ApplyingPowerupManager.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TypeName.hpp"

using Match3::CellList;
using Match3::GridCell;
using Occupier = ApplyingPowerupManager::Occupier;

namespace {

std::string NameOf(const Occupier& occupier) {
    const Referent* object = occupier.Get();
    return object ? TypeName(typeid(*object)) : "an occupier that is gone";
}

void LogChange(std::string_view change, const Ref<GridCell>& cell, const Occupier& occupier, size_t count) {
    if (Log::IsOn() && cell) {
        Log::Info("{} cell @ {} by {}, count: {}, frameCount: {}, time: {}", change, *cell, NameOf(occupier), count,
                  Time::FrameCount(), Time::Now());
    }
}

// Cells and occupier are taken by value, because the routine goes on after the call that started
// it has returned.
Routine UnoccupyLater(float seconds, CellList cells, Occupier occupier) {
    co_await Seconds(seconds);
    ApplyingPowerupManager::UnoccupyCells(cells, occupier);
}

}  // namespace

void ApplyingPowerupManager::Initialize() {
    RemoveAll();
    UnoccupyAllCells();
}

void ApplyingPowerupManager::Add(IGridItem& powerup) {
    Lists::AddUnique(*applyingPowerups, &powerup);
}

void ApplyingPowerupManager::Remove(const IGridItem& powerup) {
    Lists::Remove(*applyingPowerups, &powerup);
}

Routine ApplyingPowerupManager::WaitForApplyingPowerupsToFinish() {
    // The function itself is passed, not its result, so the list can be asked again until it is
    // empty.
    co_await While(HasApplyingPowerups);
}

void ApplyingPowerupManager::OccupyCell(const Ref<GridCell>& cell, const Occupier& occupier) {
    Reservations* reservations = Find(cell.GetIdentity());
    if (!reservations) {
        reservations = &cellsOccupiedByPowerup->emplace_back(cell);
    }
    // Duplicates are kept on purpose of the count: if one occupier takes a cell twice, the list
    // holds two entries and one release leaves the cell reserved.
    reservations->occupiers.push_back(occupier);
    LogChange("Occupied", cell, occupier, reservations->occupiers.size());
}

void ApplyingPowerupManager::UnoccupyCell(const Ref<GridCell>& cell, const Occupier& occupier) {
    Reservations* reservations = Find(cell.GetIdentity());
    if (reservations && Lists::Remove(reservations->occupiers, occupier)) {
        // The count is read before the erase below, which may remove this very entry and leave the
        // pointer dangling.
        LogChange("Unoccupied", cell, occupier, reservations->occupiers.size());
        // Dropping the emptied entry keeps the rule that occupiers is never empty. Without it,
        // Find would go on reporting the cell as occupied.
        std::erase_if(*cellsOccupiedByPowerup, [](const Reservations& entry) { return entry.occupiers.empty(); });
    } else if (cell) {
        // A timed release that comes after UnoccupyAllCells also ends here, since its reservation
        // is already gone. A cell that no longer exists passes silently.
        Log::Error("Unoccupy requested for cell @ {} by {}, but is not occupied by it, frameCount: {}, time: {}", *cell,
                   NameOf(occupier), Time::FrameCount(), Time::Now());
    }
}

void ApplyingPowerupManager::OccupyCells(const CellList& cells, const Occupier& occupier) {
    for (const auto& cell : cells) {
        OccupyCell(cell, occupier);
    }
}

void ApplyingPowerupManager::UnoccupyCells(const CellList& cells, const Occupier& occupier) {
    for (const auto& cell : cells) {
        UnoccupyCell(cell, occupier);
    }
}

void ApplyingPowerupManager::UnoccupyCellsAfter(float seconds, CellList cells, Occupier occupier) {
    // The shared runner carries the routine, so the release does not hang on the occupier staying
    // active.
    RoutineRunner::RunRoutine(UnoccupyLater(seconds, std::move(cells), occupier));
}

bool ApplyingPowerupManager::IsCellOccupiedByPowerup(const GridCell& cell) {
    return Find(cell.GetIdentity()) != nullptr;
}

CellList ApplyingPowerupManager::CellsOccupiedByPowerup() {
    CellList cells;
    std::ranges::transform(*cellsOccupiedByPowerup, std::back_inserter(cells), &Reservations::cell);
    return cells;
}

// The pointer leads into the vector and holds only until an entry is added or erased.
ApplyingPowerupManager::Reservations* ApplyingPowerupManager::Find(Identity cell) {
    for (Reservations& reservations : *cellsOccupiedByPowerup) {
        if (reservations.cell.GetIdentity() == cell) {
            return &reservations;
        }
    }
    return nullptr;
}
