#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/powerups/ReservedCells.hpp"

class Match3Runner;

/// Whatever goes after all pieces of one colour: the colour clearer and its combos.
class IColorAttacker {
public:
    virtual ~IColorAttacker() = default;

    /// Raised once for each cell that the attack reaches.
    Event<> TargetAdded;
};

/// The reserved targets of a colour attack. Pieces keep falling meanwhile, so the list grows until none comes any more.
class ColorTargets {
public:
    using Strike = std::function<Routine(Ref<Match3::GridCell>)>;

    ColorTargets(Match3Runner& runner, Match3::ColorMask color, Referent& attacker);

    const Match3::CellList& Cells() const { return order_; }
    ReservedCells& Reserved() { return reserved_; }

    /// Reserves the uncovered pieces of the colour that are not listed yet, and shuffles the list if there were any.
    bool TryAddNewTargets();
    void Prepend(Match3::GridCell& cell);

    /// Runs `strike` once on each target, late comers included. It ends `delay` seconds after the last one, with the
    /// sound of breaking.
    Routine StrikeAll(Strike strike, float delay);

private:
    Routine StrikeListed(const Strike& strike);

    Ref<Match3Runner> runner_;
    Match3::ColorMask color_;
    ReservedCells reserved_;
    Match3::CellList order_;
    Match3::CellList struck_;
};
