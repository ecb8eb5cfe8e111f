#pragma once

#include "match3/engine/runner/Match3Runner.hpp"
#include "playtest/MoveJudge.hpp"
#include "playtest/Session.hpp"

/// The board has stayed busy, or taken no input, for longer than a player would wait.
class StuckBoard : public PlaytestFailure {
public:
    using PlaytestFailure::PlaytestFailure;
};

/// Null until it is built. A help level's last board may still be leaving, so there can be two.
Match3Runner* NewestBoard();
/// The newest that takes moves: as a help level goes on to its next board, the last one may still be leaving.
Match3Runner* PlayableBoard();
/// Where a place of the board is on the screen, rows counting from the top; it may lie beyond the edge.
Vector2 PointOnBoard(const Match3Runner& runner, Vector2Int cell);

/// Plays the board of the open scene by touch. Cells are given by their coordinates, rows counting from the top.
class BoardPlayer {
public:
    /// Waits for a board to be built.
    explicit BoardPlayer(Session& session);

    Match3Runner& Runner() const { return *runner_; }
    Vector2 PointOf(Vector2Int cell) const { return PointOnBoard(*runner_, cell); }

    /// Waits until the board has been idle for a few frames.
    void Settle();
    // These settle first.
    void Swap(Vector2Int from, Vector2Int to);
    void Tap(Vector2Int cell);
    /// Follows any tutorial, and makes the move that does most for the goals. False when the level is decided.
    bool PlayMove();
    /// Plays to the end, declines more moves, and says whether the level was won.
    bool PlayLevel();

private:
    bool IsDecided() const { return !runner_ || runner_->IsFinishing(); }
    /// Nothing when the level is decided first.
    std::optional<BoardMove> AwaitTurn();
    void AnswerTutorial();
    void AnswerBooster();

    Session& session_;
    Ref<Match3Runner> runner_;
    /// When the board last took a move, in seconds played.
    double lastProgress_ = 0;
};
