#pragma once

#include "match3/engine/grid/GridCell.hpp"

class FlyingClearerTargetManager;

/// Something on the board that a flying clearer may be sent to. It remembers what the cell held when it was found.
class FlyingClearerTarget {
public:
    virtual ~FlyingClearerTarget() = default;

    Match3::GridCell& GridCell() const { return *gridCell; }
    /// Whether it is still worth hitting.
    virtual bool IsValid() const = 0;
    /// How many clearers it is worth.
    int IdealAttackerCount() const;

protected:
    FlyingClearerTarget(Match3::GridCell& cell, IGridContent& content) : gridCell(cell), content_(content) {}

    /// Whether `present` is the content that it was found with, and that is worth a clearer.
    bool IsStill(const IGridContent* present) const {
        return present && content_ == present && IdealAttackerCount() > 0;
    }

private:
    Ref<Match3::GridCell> gridCell;
    Ref<IGridContent> content_;
};

class FlyingClearerTarget_Item : public FlyingClearerTarget {
public:
    explicit FlyingClearerTarget_Item(Match3::GridCell& cell) : FlyingClearerTarget(cell, *cell.Item()) {}

    bool IsValid() const override { return IsStill(GridCell().Item()); }
};

/// An item that keeps a dwarf from coming down.
class FlyingClearerTarget_BelowDwarf final : public FlyingClearerTarget_Item {
public:
    FlyingClearerTarget_BelowDwarf(Match3::GridCell& cell, IGridItem& topmostDwarf)
        : FlyingClearerTarget_Item(cell), dwarf(topmostDwarf) {}

    bool IsValid() const override;

private:
    Ref<IGridItem> dwarf;
};

/// A piece that helps no goal. It will do only for as long as nothing better has room.
class FlyingClearerTarget_Item_Bad final : public FlyingClearerTarget_Item {
public:
    FlyingClearerTarget_Item_Bad(Match3::GridCell& cell, FlyingClearerTargetManager& manager)
        : FlyingClearerTarget_Item(cell), manager_(manager) {}

    bool IsValid() const override;

private:
    Ref<FlyingClearerTargetManager> manager_;
};

class FlyingClearerTarget_Underlay final : public FlyingClearerTarget {
public:
    explicit FlyingClearerTarget_Underlay(Match3::GridCell& cell) : FlyingClearerTarget(cell, *cell.Underlay()) {}

    bool IsValid() const override { return IsStill(GridCell().Underlay()); }
};

class FlyingClearerTarget_Overlay final : public FlyingClearerTarget {
public:
    explicit FlyingClearerTarget_Overlay(Match3::GridCell& cell) : FlyingClearerTarget(cell, *cell.Overlay()) {}

    bool IsValid() const override { return IsStill(GridCell().Overlay()); }
};
