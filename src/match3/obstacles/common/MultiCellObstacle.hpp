#pragma once

#include "framework/utilities/LazyReferences.hpp"
#include "match3/obstacles/common/Obstacle.hpp"
#include "match3/obstacles/common/RecentGridAttackerFilter.hpp"

/// One obstacle that stands in several cells. The first cell that takes it is its primary one, which `GridCell` gives
/// even after the obstacle has left the board.
class MultiCellObstacle : public Obstacle {
public:
    void SetGridCell(Match3::GridCell* cell) final;

    /// The primary cell, then the others in the order of taking.
    Match3::CellList Cells() const;
    /// The ring of cells that touch it side by side.
    Match3::CellList AdjacentCells() const;

protected:
    /// It has just been given its primary cell.
    virtual void OnPlaced() = 0;

    void ForgetBoard() override;
    bool IsTouchedBy(const Gameplay::Match& match) const override;
    void Vacate() override;

    bool CanReceiveAttackFrom(IGridAttacker& attacker) {
        return attackerFilter.Component().CanReceiveAttackFrom(attacker);
    }

    Match3::CellList secondaryCells;

private:
    DrelkAssets::Utilities::AutoGetComponent<RecentGridAttackerFilter> attackerFilter{*this};
};

/// An obstacle of two by two cells, whose primary cell is the top left one.
class LargeObstacle : public MultiCellObstacle {
public:
    /// Right, below, diagonal.
    static std::array<Vector2Int, 3> GetSecondaryGridCellCoordinates(Vector2Int main);

    /// The world position where its four cells meet.
    Vector3 Center() const;

protected:
    void OnPlaced() override;
};
