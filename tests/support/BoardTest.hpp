#pragma once

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "support/GameTest.hpp"

#include <source_location>

class Scene;

/// The fixture of tests on a real board, with the game's own content, tuning and effects. Boards are drawn as in level
/// files (assets/levels/README.md):
///
///     Play(R"(r r g
///             b y r)");
///     Swap({2, 1}, {2, 0});
///     Settle();
///     ExpectBoard(R"(. . .
///                    b y g)");
///
/// A match that is drawn ready plays at once.
class BoardTest : public GameTest {
protected:
    BoardTest();

    /// Opens a scene with this board, without stepping it. Sections such as [floor] may follow the rows.
    /// `settings` are a level file's: without any there are 20 moves and no goal. A test may play several boards in
    /// turn.
    Match3Runner& Play(std::string_view board, std::string_view settings = "");
    Match3Runner& Play(ScriptableLevelData& level);

    /// Runs inside the recipe of each scene that `Play` opens, to add to it or to tune the board.
    std::function<void(Scene&, Match3Runner&)> setUpScene;
    /// Keeps new pieces from ever matching each other or the drawn ones, so that no chance cascade changes the board.
    /// They show as `?`, and only `.` stands for them in `ExpectBoard`.
    bool refillsAreInert = true;
    /// Few drawn boards have a move left, so they are not reshuffled unless a test asks for it.
    bool reshufflesWhenStuck = false;

    Match3Runner& Runner() const { return *runner_; }
    Match3::GridCell& Cell(int x, int y) const;

    /// The item of a cell, which must be a `T`.
    template <class T>
    T& ItemAt(int x, int y) const {
        return dynamic_cast<T&>(*Ref<IGridItem>(Cell(x, y).Item()));
    }

    // The player's two actions, asked of the runner directly. Neither steps.
    void Swap(Vector2Int from, Vector2Int to);
    void Tap(int x, int y);
    /// Hits a cell as a booster would, with an attacker of its own whose attack ends at once.
    void Hit(int x, int y);

    /// Steps until the board has been idle for a moment. The test fails if it never is.
    void Settle(float timeoutSeconds = 30);

    /// The items, a row a line. Obstacles show their kind only: `B` whatever hits it has left.
    std::string Picture() const;
    /// Compares the items with a drawing in which `.` stands for any piece.
    void ExpectBoard(std::string_view expected, std::source_location where = std::source_location::current()) const;

private:
    Ref<Match3Runner> runner_;
    int sceneCount_ = 0;
};
