#pragma once

#include "match3/obstacles/common/CellMatchListener.hpp"
#include "match3/obstacles/common/GroupedObstacle.hpp"

/// One hit clears a shelf, but it stays on the board until the whole of its group is cleared.
class Shelf final : public GroupedObstacle<Shelf>, public IGridAttackable {
public:
    // At its first hit.
    Event<Shelf&> Cleared;
    static inline StaticEvent<Shelf&> Cleared_Static;
    /// Some shelf of its group was cleared.
    Event<Shelf&> AnyExploded;
    /// It is about to leave with its group.
    Event<Shelf&> GroupCleared;

    bool IsCleared() const { return _isCleared; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::Shelf; }
    int IdealAttackerCount() const override { return _isCleared ? 0 : 1; }
    /// The data's count is the group's id.
    Shelf& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void SetGridCell(Match3::GridCell* cell) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { Explode(); }

private:
    void OnAdjacentCellMatching();
    void Explode();
    void LeaveWithGroup();

    CellMatchListener adjacentCells{[this] { OnAdjacentCellMatching(); }};
    bool _isCleared = false;
};
