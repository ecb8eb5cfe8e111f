#pragma once

#include "match3/obstacles/common/Obstacle.hpp"

/// Nothing harms it. It falls and swaps like a piece, and leaves the board when it comes to rest at the bottom.
class Dwarf final : public Obstacle {
public:
    // Its cell is empty by then, but it has not hidden yet.
    Event<Dwarf&> ReachedBottom;
    static inline StaticEvent<Dwarf&> ReachedBottom_Static;

    /// Whether its column ends below it, or begins anew with a spawner.
    bool IsAtBottom() const;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Dwarf; }
    Dwarf& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void SetGridCell(Match3::GridCell* cell) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override {}
    void OnGravityApplied() override;

private:
    void FallOut();
};
