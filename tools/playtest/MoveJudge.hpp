#pragma once

#include "match3/engine/runner/Match3Runner.hpp"

#include <optional>

/// A drag from one cell onto its neighbour, or a tap when both are the same.
struct BoardMove {
    Vector2Int from;
    Vector2Int to;

    bool IsTap() const { return from == to; }
};

/// Weighs the moves of a settled board as an attentive player would: by what each does for the goals at once, and by
/// the powerups that it makes. It looks no further ahead, and knows nothing that the screen does not show.
class MoveJudge {
public:
    explicit MoveJudge(Match3Runner& runner);

    /// Of those that a tutorial allows.
    std::optional<BoardMove> BestMove() const;
    /// Of the swaps that fire no powerup, the one that does least for the goals, nearest the top of those, where the
    /// fewest pieces fall after it.
    std::optional<BoardMove> WorstMove() const;
    Vector2Int BestCellToHit() const;

private:
    using GridCell = Match3::GridCell;
    using Cells = std::vector<const GridCell*>;

    std::vector<BoardMove> LegalMoves() const;
    float WorthOf(BoardMove move) const;

    /// Of whatever match the piece that the move brings to `place` makes there.
    float WorthOfMatch(BoardMove move, Vector2Int place) const;
    Match3::ColorMask ColorAfter(BoardMove move, Vector2Int place) const;
    float WorthOfClearing(const GridCell& cell, Match3::ColorMask color) const;
    float WorthOfMatchBeside(const Cells& match, Match3::ColorMask color) const;

    float WorthOfFiring(const IGridItem& powerup, Vector2Int place, const Dot* partner) const;
    float WorthOfCombo(const IGridItem& first, const IGridItem& second, Vector2Int place) const;
    float WorthOfColor(Match3::ColorMask color) const;
    /// Of a hit on every cell that is at most `reach` columns and rows away.
    float WorthOfHits(Vector2Int middle, Vector2Int reach) const;
    float WorthOfHit(const GridCell& cell) const;

    Match3Runner& runner_;
    const Grid& grid_;
    Match3::ColorMask wantedColors_ = Match3::ColorUtility::NONE;
    /// Where something is left to do.
    std::vector<Vector2Int> chores_;
};
