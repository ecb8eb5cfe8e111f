/*
 * Plays drawn boards in a scene and writes the cells back as words to compare with a drawing.
 * `Play` parses the level, registers a scene whose recipe sets `runner_`, opens it and starts the
 * level. Swaps, taps and hits then act on that runner, `Settle` steps frames until it is idle, and
 * `ExpectBoard` compares the result. `Play` has to come first, since the other calls go through
 * `runner_`.
 */
#include "support/BoardTest.hpp"

#include "content/match3/Board.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/CellNotation.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

/// Colours from here down belong to one inert piece each.
constexpr Match3::ColorMask kFirstInertColor = -100;

class Poke final : public Referent, public IGridAttacker {};

/// Swaps each new piece for one of a colour that no other piece has.
void MakeRefillsInert(Match3Runner& runner) {
    // The lambda is mutable so that its own `color` counts down from one spawn to the next: -100,
    // then -101, and so on.
    runner.DotSpawned.Add(runner, [&runner, color = kFirstInertColor](Dot& dot) mutable {
        const SceneObject& pose = dot.Object();
        Dot& inert = runner.GridContentProvider().TryGetItemTemplate<Dot>()->Create(
            color--, pose.Position(), pose.Rotation(), runner.GridItemParent());
        dot.GridCell()->SetItem(inert)->Object().SetActive(false);
    });
}

std::string WordFor(const Match3::GridCell* cell) {
    if (!cell) {
        return "#";
    }
    ItemData item{.type = cell->ItemType()};
    if (const Dot* dot = cell->ItemAsDot()) {
        // Negative groups have no colour letter. The help dot's own group shows as `H`, and
        // others, such as the inert -100, as `?`.
        if (dot->ColorGroup() < 0) {
            return dot->ColorGroup() == HelpDot::COLOR_GROUP ? "H" : "?";
        }
        item.color = dot->ColorGroup();
    } else if (const auto* line = dynamic_cast<LineClearer*>(cell->Item())) {
        item.biDirection = line->BiDirection();
    } else if (cell->HasItem() && cell->Item()->GridCell() != cell) {
        // The item belongs to another cell and merely reaches over this one, so this cell is
        // written as occupied and not as a second item.
        item.type = ItemTypeEnum::Occupied;
    }
    std::string word = CellNotation::Format(item);
    // `item` was given no quad direction, so the last character, which would show one, is cut off.
    return TypeEnumUtilities::UsesQuadDirection(item.type) ? word.substr(0, word.size() - 1) : word;
}

bool Fits(const std::string& expected, const std::string& actual) {
    // The length check is needed because `find` also accepts longer runs: "ry" occurs in the list
    // but is no single piece. `.` does not stand for `#` or `H`.
    return expected == actual ||
           (expected == "." && actual.size() == 1 && std::string_view("rygbp?").find(actual) != std::string_view::npos);
}

}  // namespace

BoardTest::BoardTest() {
    InstallLevels();
}

Match3Runner& BoardTest::Play(std::string_view board, std::string_view settings) {
    return Play(ParseLevel(fmt::format("moves = 20\n{}\n[board]\n{}", settings, board)));
}

Match3Runner& BoardTest::Play(ScriptableLevelData& level) {
    // The counter gives each board a scene name of its own, "Board 1" and then "Board 2".
    const std::string name = fmt::format("Board {}", ++sceneCount_);
    Scenes::Register(name, [this](Scene& scene) {
        const BoardStage stage = AddBoardStage(scene);
        runner_ = AttachBoard(scene.Add("Board"));
        FrameBoard(*runner_, stage.camera);
        runner_->regeneratesWhenStuck = reshufflesWhenStuck;
        if (refillsAreInert) {
            MakeRefillsInert(*runner_);
        }
        // Runs after the fixture's own tuning, so a test can override it.
        if (setUpScene) {
            setUpScene(scene, *runner_);
        }
    });
    // `runner_` is empty until a first recipe has run, which tells whether the runtime still has
    // to be started. For a later board, the stepped frame lets the load replace `runner_` before
    // the level starts on it.
    if (runner_) {
        Scenes::Load(name);
        StepFrames();
    } else {
        runtime->Start(name);
    }
    runner_->GenerateAndRun(level);
    return *runner_;
}

Match3::GridCell& BoardTest::Cell(int x, int y) const {
    return *Ref<Match3::GridCell>(Runner().Grid().Item(x, y));
}

void BoardTest::Swap(Vector2Int from, Vector2Int to) {
    Runner().Swap(Cell(from.x, from.y), Cell(to.x, to.y));
}

void BoardTest::Tap(int x, int y) {
    Runner().Click(Cell(x, y));
}

void BoardTest::Hit(int x, int y) {
    Poke poke;
    Cell(x, y).ReceiveAttack(poke);
    // The attack ends while `poke` is still alive, so nothing is left waiting for an attacker that
    // has gone.
    poke.AttackFinished.Raise(poke);
}

void BoardTest::Settle(float timeoutSeconds) {
    constexpr int kCalmFrames = 3;
    int calmFrames = 0;
    const auto isCalm = [&] {
        // One busy frame starts the count again. The fourth idle check in a row ends the wait, so
        // a board that is idle from the start takes three frames.
        calmFrames = Runner().IsBusy() ? 0 : calmFrames + 1;
        return calmFrames > kCalmFrames;
    };
    // A failed assertion leaves this method only. The test itself goes on to its next line.
    ASSERT_TRUE(StepUntil(isCalm, timeoutSeconds)) << "The board stays busy:\n" << Picture();
}

std::string BoardTest::Picture() const {
    const Grid& grid = Runner().Grid();
    std::string picture;
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            picture += fmt::format("{:<3}", WordFor(grid.Item(x, y)));
        }
        picture += '\n';
    }
    return picture;
}

void BoardTest::ExpectBoard(std::string_view expected, std::source_location where) const {
    // Compares a sequence of words, so indentation and padding do not matter, but a missing or
    // extra cell fails.
    if (!std::ranges::equal(Strings::Words(expected), Strings::Words(Picture()), Fits)) {
        std::string drawing;
        for (const std::string& row : Strings::Split(expected, '\n')) {
            drawing += fmt::format("{}\n", Strings::Trim(row));
        }
        // Reports the failure at the caller's line, where the drawing is, and not here.
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "Expected:\n"
                                                                          << drawing << "Found:\n"
                                                                          << Picture();
    }
}
