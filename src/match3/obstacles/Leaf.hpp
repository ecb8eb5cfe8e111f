#pragma once

#include "match3/engine/content/GridContent.hpp"
#include "match3/obstacles/common/CellMatchListener.hpp"

/// A cover that one direct hit, or a match in a neighbouring cell, clears.
class Leaf final : public GridOverlay, public IGridAttackable {
public:
    /// Before it hides.
    Event<Leaf&> Cleared;
    /// After it has hidden and left its cell.
    static inline StaticEvent<Leaf&> Cleared_Static;

    OverlayTypeEnum Type() const override { return OverlayTypeEnum::Leaf; }
    int IdealAttackerCount() const override { return 1; }
    Leaf& Create(const OverlayData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void SetGridCell(Match3::GridCell* cell) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { Clear(); }

private:
    void Clear();

    CellMatchListener adjacentCells{[this] { Clear(); }};
};
