/*
 * Connects obstacles to the announcement of matches and holds the tests they share. An obstacle
 * listens while it is enabled; HearMatch drops the news if it no longer stands on an active spot,
 * and otherwise passes it to OnMatching. The runner is looked up through the cell on each call, so
 * it needs a cell.
 */
#include "match3/obstacles/common/Obstacle.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/runner/Match3Runner.hpp"

Match3Runner& RunnerOf(const Match3::GridCell& cell) {
    return cell.Grid().Object().Get<Match3Runner>();
}

bool IsBeside(const Gameplay::Match& match, const Match3::GridCell& cell) {
    return std::ranges::any_of(match.cells,
                               [&](const auto& other) { return Match3::GridCell::IsAdjacent(*other, cell); });
}

Match3Runner& Obstacle::Runner() const {
    return RunnerOf(*Ref<Match3::GridCell>(GridCell()));
}

void Obstacle::HandleEnabled() {
    GridItem::HandleEnabled();
    Gameplay::Match::Matching.Add(*this, &Obstacle::HearMatch);
}

void Obstacle::HandleDisabled() {
    GridItem::HandleDisabled();
    Gameplay::Match::Matching.Remove(*this, &Obstacle::HearMatch);
}

void Obstacle::HearMatch(const Gameplay::Match& match) {
    // An earlier listener to the same match may have taken us off the board.
    if (GridCell() && IsActiveAndEnabled()) {
        OnMatching(match);
    }
}

bool Obstacle::IsTouchedBy(const Gameplay::Match& match) const {
    return !IsCovered() && IsBeside(match, *GridCell());
}

bool Obstacle::IsSwapping() const {
    return Runner().IsCellSwapping(*GridCell());
}

void Obstacle::LeaveBoard() {
    // Vacate still goes through GridCell, so whatever runs on deactivation must leave the primary
    // cell known.
    Object().SetActive(false);
    Vacate();
}

Match3::ColorMask Obstacle::ColorOf(const Gameplay::Match& match) {
    // A match without cells gives a null dot instead of reading the front of an empty list, and so
    // ends as -1.
    const Dot* dot = match.cells.empty() ? nullptr : match.cells.front()->ItemAsDot();
    return dot ? dot->ColorGroup() : -1;
}
