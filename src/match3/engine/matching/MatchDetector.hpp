#pragma once

#include "match3/engine/matching/Match.hpp"

#include <optional>

/// Which cells may take part in a match at the moment.
using CellTest = std::function<bool(const Match3::GridCell&)>;

/// Looks for one shape of equal pieces around the place (x, y), and finds none unless that place holds a piece.
///
/// Detectors go by the grid's indices and never by a cell's own coordinates, so they can be asked about a grid in which
/// two cells have been exchanged on trial.
class MatchDetector {
public:
    virtual ~MatchDetector() = default;

    virtual std::optional<Gameplay::Match> DetectMatch(const Grid& grid, int x, int y,
                                                       const CellTest& isCellUsable) const = 0;
    /// Whether the piece is part of the shape as seen from its own place.
    virtual bool HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const = 0;
    /// The other cells of that shape, for a hint.
    virtual Match3::CellList GetCellsToHighlight(const Grid& grid, int x, int y,
                                                 const CellTest& isCellUsable) const = 0;

    static bool GridCellMatches(const Match3::GridCell* cell, Match3::ColorMask colorGroup);
    /// Appends the `length` cells next to (x, y) in that direction, nearest first.
    static void AddCellsTowards(const Grid& grid, int x, int y, QuadDirectionEnum direction, int length,
                                Match3::CellList& cells);
};

/// Three or more in a row.
class HorizontalMatchDetector final : public MatchDetector {
public:
    // How many equal, usable pieces follow the one at (x, y) on that side.
    static int GetLeftLength(const Grid& grid, int x, int y, const CellTest& isCellUsable);
    static int GetRightLength(const Grid& grid, int x, int y, const CellTest& isCellUsable);

    std::optional<Gameplay::Match> DetectMatch(const Grid&, int x, int y, const CellTest&) const override;
    bool HasMatchAfterSwap(const Grid&, int x, int y, const CellTest&) const override;
    Match3::CellList GetCellsToHighlight(const Grid&, int x, int y, const CellTest&) const override;
};

/// Three or more in a column.
class VerticalMatchDetector final : public MatchDetector {
public:
    // How many equal, usable pieces follow the one at (x, y) on that side.
    static int GetTopLength(const Grid& grid, int x, int y, const CellTest& isCellUsable);
    static int GetBottomLength(const Grid& grid, int x, int y, const CellTest& isCellUsable);

    std::optional<Gameplay::Match> DetectMatch(const Grid&, int x, int y, const CellTest&) const override;
    bool HasMatchAfterSwap(const Grid&, int x, int y, const CellTest&) const override;
    Match3::CellList GetCellsToHighlight(const Grid&, int x, int y, const CellTest&) const override;
};

/// Two lines of three or more that meet. `DetectMatch` finds every such crossing, the L and the plus included.
class TShapedMatchDetector final : public MatchDetector {
public:
    std::optional<Gameplay::Match> DetectMatch(const Grid&, int x, int y, const CellTest&) const override;
    bool HasMatchAfterSwap(const Grid&, int x, int y, const CellTest&) const override;
    Match3::CellList GetCellsToHighlight(const Grid&, int x, int y, const CellTest&) const override;
};

/// Two arms of three or more that share a corner.
class LShapedMatchDetector final : public MatchDetector {
public:
    std::optional<Gameplay::Match> DetectMatch(const Grid&, int x, int y, const CellTest&) const override;
    bool HasMatchAfterSwap(const Grid&, int x, int y, const CellTest&) const override;
    Match3::CellList GetCellsToHighlight(const Grid&, int x, int y, const CellTest&) const override;
};

/// Two by two, together with the equal pieces that touch its sides.
class SquareMatchDetector final : public MatchDetector {
public:
    std::optional<Gameplay::Match> DetectMatch(const Grid&, int x, int y, const CellTest&) const override;
    bool HasMatchAfterSwap(const Grid&, int x, int y, const CellTest&) const override;
    Match3::CellList GetCellsToHighlight(const Grid&, int x, int y, const CellTest&) const override;
};
