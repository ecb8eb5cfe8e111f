#pragma once

#include "match3/powerups/combos/PowerupCombo.hpp"

/// How much a hit on each cell of a board would help the level's goals.
class CellObstacleCounts {
public:
    explicit CellObstacleCounts(const Match3Runner& runner);

    int Of(const Match3::GridCell& cell) const { return weights_.at(cell); }
    int SumOver(const Match3::CellList& cells) const;
    /// A cell that helps; or any cell, on a board where none does.
    bool IsWorthAimingAt(const Match3::GridCell& cell) const { return !hasAny_ || Of(cell) > 0; }

private:
    std::unordered_map<Ref<const Match3::GridCell>, int> weights_;
    bool hasAny_ = false;
};

/// A pinwheel carries another powerup to where it does the most good, and sets it off there.
class PowerupCombo_FlyingOther : public PowerupCombo {
public:
    explicit PowerupCombo_FlyingOther(bool isFlyingFirst) : isFlyingFirst(isFlyingFirst) {}

    /// Whether the pair shows the pinwheel first.
    const bool isFlyingFirst;

    virtual ItemTypeEnum GetOtherPowerupType() const = 0;
    virtual BiDirectionEnum GetOtherPowerupBiDirection() const { return BiDirectionEnum::Horizontal; }

protected:
    /// Null when no cell qualifies.
    virtual Match3::GridCell* GetTarget(const Grid& grid) const = 0;

private:
    Routine Apply_Internal(Grid& grid) final;
    SceneObject& CreateFlyer();
    PowerupItem& CreateOtherPowerup(const Match3::GridCell& cell);
};

/// Aims at the middle of the best five by five cells.
class PowerupCombo_FlyingArea final : public PowerupCombo_FlyingOther {
public:
    using PowerupCombo_FlyingOther::PowerupCombo_FlyingOther;

    ItemTypeEnum GetOtherPowerupType() const override { return ItemTypeEnum::AreaClearer; }

private:
    Match3::GridCell* GetTarget(const Grid& grid) const override;
};

/// Aims at the best row or column, as the rocket points.
class PowerupCombo_FlyingLine final : public PowerupCombo_FlyingOther {
public:
    PowerupCombo_FlyingLine(bool isFlyingFirst, BiDirectionEnum biDirection)
        : PowerupCombo_FlyingOther(isFlyingFirst), biDirection(biDirection) {}

    ItemTypeEnum GetOtherPowerupType() const override { return ItemTypeEnum::LineClearer; }
    BiDirectionEnum GetOtherPowerupBiDirection() const override { return biDirection; }

private:
    Match3::GridCell* GetTarget(const Grid& grid) const override;

    BiDirectionEnum biDirection;
};
