#pragma once

#include "match3/engine/grid/GridCell.hpp"

/// What is at work on the board over time: the powerups that are applying, and the cells that powerups, combos,
/// boosters and obstacles have reserved. The board is busy while either list has an entry, and a reserved cell is left
/// alone.
class ApplyingPowerupManager {
public:
    /// Anything, compared by identity. It may be gone by the time its cells are released.
    using Occupier = Ref<const Referent>;

    static void Initialize();

    static void Add(IGridItem& powerup);
    static void Remove(const IGridItem& powerup);
    static void RemoveAll() { applyingPowerups->clear(); }
    static bool HasApplyingPowerups() { return !applyingPowerups->empty(); }
    static int ApplyingPowerupCount() { return static_cast<int>(applyingPowerups->size()); }
    static const std::vector<Ref<IGridItem>>& ApplyingPowerups() { return *applyingPowerups; }
    static Routine WaitForApplyingPowerupsToFinish();

    /// Reservations are counted: a cell that is occupied twice must be released twice.
    static void OccupyCell(const Ref<Match3::GridCell>& cell, const Occupier& occupier);
    static void UnoccupyCell(const Ref<Match3::GridCell>& cell, const Occupier& occupier);
    static void OccupyCells(const Match3::CellList& cells, const Occupier& occupier);
    static void UnoccupyCells(const Match3::CellList& cells, const Occupier& occupier);
    /// Releases the cells a little later, whatever becomes of the occupier meanwhile.
    static void UnoccupyCellsAfter(float seconds, Match3::CellList cells, Occupier occupier);
    static void UnoccupyAllCells() { cellsOccupiedByPowerup->clear(); }

    static bool HasCellOccupiedByPowerup() { return !cellsOccupiedByPowerup->empty(); }
    static bool IsCellOccupiedByPowerup(const Match3::GridCell& cell);
    static Match3::CellList CellsOccupiedByPowerup();

private:
    struct Reservations {
        Ref<Match3::GridCell> cell;
        /// Never empty.
        std::vector<Occupier> occupiers;
    };

    static Reservations* Find(Identity cell);

    static inline RunState<std::vector<Ref<IGridItem>>> applyingPowerups;
    static inline RunState<std::vector<Reservations>> cellsOccupiedByPowerup;
};
