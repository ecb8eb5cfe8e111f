#pragma once

#include "match3/engine/runner/Match3Runner.hpp"

class Session;

/// Plays the board of the open scene by touch. Cells are given by their coordinates, rows counting from the top.
class BoardPlayer {
public:
    /// Waits for a board to be built.
    explicit BoardPlayer(Session& session);

    Match3Runner& Runner() const { return *runner_; }
    /// Where a place of the board is on the screen; it may lie beyond the edge.
    Vector2 PointOf(Vector2Int cell) const;

    /// Waits until the board has been idle for a few frames.
    void Settle();
    // These settle first.
    void Swap(Vector2Int from, Vector2Int to);
    void Tap(Vector2Int cell);
    /// Fires a powerup, or else makes a swap that matches. False when the level is decided.
    bool PlayAnyMove();

private:
    bool IsDecided() const { return !runner_ || runner_->IsFinishing(); }

    Session& session_;
    Ref<Match3Runner> runner_;
};
