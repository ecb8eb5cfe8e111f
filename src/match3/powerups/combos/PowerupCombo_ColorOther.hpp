#pragma once

#include "match3/engine/grid/CellSet.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"

class ColorClearer;

/// An orb and another powerup: every piece of the most common colour becomes that powerup, and then they all fire.
class PowerupCombo_ColorOther : public PowerupCombo_ColorAny {
public:
    explicit PowerupCombo_ColorOther(bool isColorFirst) : isColorFirst(isColorFirst) {}

    /// Whether cell A held the orb before the two changed places.
    const bool isColorFirst;

    Gameplay::SwapTypeEnum SwapType() const final { return Gameplay::SwapTypeEnum::MoveBothItems; }
    virtual ItemTypeEnum GetOtherPowerupType() const = 0;
    virtual BiDirectionEnum GetOtherPowerupBiDirection() const { return BiDirectionEnum::Horizontal; }

protected:
    virtual PowerupItem& CreateOtherPowerup(const Match3::GridCell& cell);

private:
    Match3::GridCell& OtherCell() const { return isColorFirst ? *cellA : *cellB; }
    Match3::GridCell& ColorCell() const { return isColorFirst ? *cellB : *cellA; }

    Routine ApplyColor(Grid& grid) final;
    ColorClearer& ShowFakeColorClearer();
    Routine Convert(Ref<Match3::GridCell> cell, Ref<Referent> spell, float interval);
    void ReplaceItem(Match3::GridCell& cell);
};

/// The first rocket keeps the direction of the one that was swapped; the others point either way.
class PowerupCombo_ColorLine final : public PowerupCombo_ColorOther {
public:
    PowerupCombo_ColorLine(bool isColorFirst, BiDirectionEnum biDirection)
        : PowerupCombo_ColorOther(isColorFirst), biDirection(biDirection) {}

    ItemTypeEnum GetOtherPowerupType() const override { return ItemTypeEnum::LineClearer; }
    BiDirectionEnum GetOtherPowerupBiDirection() const override { return biDirection; }

private:
    PowerupItem& CreateOtherPowerup(const Match3::GridCell& cell) override;

    BiDirectionEnum biDirection;
    bool useOriginalBiDirection = true;
};

/// Between them its bombs hit no cell twice.
class PowerupCombo_ColorArea final : public PowerupCombo_ColorOther {
public:
    using PowerupCombo_ColorOther::PowerupCombo_ColorOther;

    ItemTypeEnum GetOtherPowerupType() const override { return ItemTypeEnum::AreaClearer; }
    /// True only the first time that it is asked about a cell.
    bool CanAttack(Match3::GridCell& cell) { return attackedCells.Add(cell); }

private:
    Match3::CellSet attackedCells;
};

/// Its pinwheels take off without blasting their neighbours.
class PowerupCombo_ColorFlying final : public PowerupCombo_ColorOther {
public:
    using PowerupCombo_ColorOther::PowerupCombo_ColorOther;

    ItemTypeEnum GetOtherPowerupType() const override { return ItemTypeEnum::FlyingClearer; }
};
