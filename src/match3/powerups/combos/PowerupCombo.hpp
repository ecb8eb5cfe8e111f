#pragma once

#include "match3/engine/data/GridData.hpp"
#include "match3/engine/matching/Swap.hpp"
#include "match3/powerups/ColorTargets.hpp"

class AreaClearer;
class FlyingClearer;
class Grid;
class LineClearer;
class PooledComponent;
class PowerupItem;

/// What two powerups do when one is swapped into the other. The board has taken both away, and holds their cells for as
/// long as `Apply` runs. A combo is shared with the powerups that it makes, which may outlast it.
class PowerupCombo : public Referent, public IGridAttacker, public std::enable_shared_from_this<PowerupCombo> {
public:
    static inline StaticEvent<PowerupCombo&> Applying;

    /// The player dragged from A to B. The effect centres on B.
    Ref<Match3::GridCell> cellA;
    Ref<Match3::GridCell> cellB;

    virtual Gameplay::SwapTypeEnum SwapType() const { return Gameplay::SwapTypeEnum::MoveFirstItem; }
    BiDirectionEnum GetBiDirection() const { return GetBiDirection(*cellA, *cellB); }
    static BiDirectionEnum GetBiDirection(const Match3::GridCell& cellA, const Match3::GridCell& cellB);

    Routine Apply(Grid& grid);

protected:
    /// The runner of the board that holds cell B. A scene may hold two boards for a moment, as when one task follows
    /// another.
    Match3Runner& Runner() const;

    virtual Routine Apply_Internal(Grid& grid) = 0;

    /// A powerup that counts as made by this combo. It stands over `cell`, but not in it.
    PowerupItem& CreatePowerup(const ItemData& data, const Match3::GridCell& cell);
    /// Makes a line clearer over `cell` and sets it off from there.
    void FireLineClearer(BiDirectionEnum direction, const Match3::GridCell& cell, bool isFromLineAreaCombo);
    /// Hits cell B and its neighbours, as a flying clearer does when it takes off.
    void BlastOff();
    /// An instance of an effect, over cell B.
    SceneObject& ShowEffect(PooledComponent& effectTemplate) const;
    /// Those of the cells that this combo may hit now.
    Match3::CellList Attackable(Match3::CellList cells) const;

private:
    static Routine ExplodeAdjacent(std::shared_ptr<PowerupCombo> combo);

    mutable Ref<Match3Runner> _runner;
};

/// A combo with a colour clearer. The board takes no input while one runs.
class PowerupCombo_ColorAny : public PowerupCombo, public IColorAttacker {
public:
    static bool IsApplying() { return *isApplying_; }

protected:
    virtual Routine ApplyColor(Grid& grid) = 0;

private:
    Routine Apply_Internal(Grid& grid) final;

    static inline RunState<bool> isApplying_;
};
