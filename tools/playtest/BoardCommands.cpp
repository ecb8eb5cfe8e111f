/*
 * Supplies the script commands that open a level and act on its board. Each handler takes the
 * session and the words of its script line, and most build a BoardPlayer on the spot, whose
 * constructor waits for a board and fails the command if none appears. No player outlives its
 * command, so what carries over between lines is the state of the game itself. The level commands
 * must come before the game is launched, whereas the board commands need it running. Failures are
 * reported through Expect, or thrown by BoardPlayer.
 */
#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/CellNotation.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Strings.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/LevelTrials.hpp"
#include "playtest/Script.hpp"

namespace {

/// Written X,Y.
Vector2Int CellAt(const Arguments& arguments, int index) {
    // The word is split again at its comma and wrapped as arguments of its own, so Int does the
    // number parsing: "3,5" gives x 3 and y 5. The range is not checked against the board here.
    const Arguments numbers(Strings::Split(arguments.Word(index), ','), {});
    Expect(numbers.Count() == 2, fmt::format("\"{}\" is not a cell such as 3,5", arguments.Word(index)));
    return {numbers.Int(0), numbers.Int(1)};
}

void OpenLevel(Session& session, const Arguments& arguments) {
    Expect(!session.IsLaunched(), "the game is running already");
    LaunchLevel(session, arguments.Int(0));
}

void OpenLevelFile(Session& session, const Arguments& arguments) {
    Expect(!session.IsLaunched(), "the game is running already");
    ScriptableLevelData& level = LoadLevel(arguments.File(0));
    // With this level as the one entry of the first list and the second list empty, the level that
    // the save has reached has nothing else to resolve to. Both lists must be set before
    // OnStartLevel runs and the scene launches.
    Levels().preLoopLevels = {level};
    Levels().loopLevels.clear();
    LevelHolder().OnStartLevel();
    session.Launch(SceneNames::kLevel);
}

void GivePowerup(Session&, const Arguments& arguments) {
    static const std::map<std::string, ShopEnum> kKinds = {{"rocket", ShopEnum::PowerUpRocket},
                                                           {"bomb", ShopEnum::PowerUpBomb},
                                                           {"disco-ball", ShopEnum::PowerUpDiscoBall},
                                                           {"propeller", ShopEnum::PowerUpPropeller}};
    // Checked first so that a misspelt kind fails with a readable message instead of the exception
    // of map::at. Giving the same kind twice adds two entries.
    Expect(kKinds.contains(arguments.Word(0)), "there is no such powerup");
    LevelHolder().extraPowerUps.push_back(kKinds.at(arguments.Word(0)));
}

void Swap(Session& session, const Arguments& arguments) {
    BoardPlayer(session).Swap(CellAt(arguments, 0), CellAt(arguments, 1));
}

void TapCell(Session& session, const Arguments& arguments) {
    BoardPlayer(session).Tap(CellAt(arguments, 0));
}

void PokeCell(Session& session, const Arguments& arguments) {
    // Goes to the session directly because BoardPlayer::Tap would settle first. The wait for a
    // board to exist still applies, as it is part of the constructor.
    session.Tap(BoardPlayer(session).PointOf(CellAt(arguments, 0)));
}

void Settle(Session& session, const Arguments&) {
    BoardPlayer(session).Settle();
}

void PlayMoves(Session& session, const Arguments& arguments) {
    BoardPlayer player(session);
    // Without a count the loop runs until PlayMove returns false, which means that the level is
    // decided. With a count, each input sent uses one up, even if the board did not take it as a
    // move.
    const int most = arguments.Count() > 0 ? arguments.Int(0) : std::numeric_limits<int>::max();
    for (int move = 0; move < most && player.PlayMove(); ++move) {
    }
}

void WaitForWin(Session& session, const Arguments&) {
    using namespace DrelkAssets::GameManagement;
    const auto isWon = [] {
        // The manager is tested first because this is polled and may run while there is none.
        return GameStateManager::Instance && GameStateManager::Instance->GameState() == GameStateEnum::win;
    };
    Expect(session.WaitUntil(isWon, 2 * Session::kPatience), "the level is not won");
}

void LeaveMoves(Session& session, const Arguments& arguments) {
    BoardPlayer player(session);
    // Settling first means that the new limit is set on an idle board, not in the middle of a
    // move.
    player.Settle();
    player.Runner().SetCurrentLimit(arguments.Int(0));
}

// Swaps the item inside the grid without making a move. The board has to be idle first, and the
// cell must already hold an item, because the one that SetItem hands back is used without a
// further check.
void Put(Session& session, const Arguments& arguments) {
    BoardPlayer player(session);
    player.Settle();
    Match3Runner& runner = player.Runner();
    Match3::GridCell* cell = runner.Grid().Item(CellAt(arguments, 0));
    Expect(cell && cell->HasItem(), "there is no item to replace");
    SceneObject& parent = runner.GridItemParent();
    // The new item is created at the cell's own position and under the parent of the grid items,
    // with that parent's rotation, so that it lines up with its neighbours.
    const Ref<IGridItem> item = runner.GridContentProvider().TryCreateItem(CellNotation::ParseItem(arguments.Word(1)),
                                                                           cell->Position(), parent.Rotation(), parent);
    // The object that SetItem returns is deactivated rather than destroyed.
    cell->SetItem(*item)->GetSceneObject().SetActive(false);
}

void ExpectMoves(Session& session, const Arguments& arguments) {
    // Reads the limit as it stands, without settling; a script that has just sent a move may need
    // a settle before this.
    const int movesLeft = BoardPlayer(session).Runner().CurrentLimit();
    Expect(movesLeft == arguments.Int(0), fmt::format("{} moves are left", movesLeft));
}

// Each row holds the usage, the help text and the handler. The handlers read their words by
// position, so a change of order in the usage must be matched in the handler.
constexpr Command kCommands[] = {
    {"level NUMBER", "launch the game straight into that level", OpenLevel},
    {"level-file FILE", "the same with a level file, in place of the level that the save has reached", OpenLevelFile},
    {"give-powerup KIND", "a rocket, bomb, disco-ball or propeller for the coming level to start with", GivePowerup},
    {"swap X,Y X,Y", "wait for the board to settle, then drag the first cell towards the second", Swap},
    {"tap-cell X,Y", "wait for the board to settle, then tap that cell", TapCell},
    {"poke-cell X,Y", "tap where that cell is at once, as when a booster asks for one", PokeCell},
    {"settle", "wait until the board is idle", Settle},
    {"play-moves [COUNT]", "play sensibly towards the goals, following any tutorial, until the level is decided",
     PlayMoves},
    {"wait-win", "wait until the level is won and its bonus has played out", WaitForWin},
    {"leave-moves COUNT", "cheat: make that the number of moves left", LeaveMoves},
    {"put X,Y ITEM", "cheat: replace the item of that cell with a piece or powerup, as level files write it", Put},
    {"expect-moves COUNT", "so many moves are left", ExpectMoves},
};

}  // namespace

// The span refers to the table above, which has static storage, so it stays valid for the whole
// run.
std::span<const Command> BoardCommands() {
    return kCommands;
}
