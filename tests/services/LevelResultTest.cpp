/*
 * Plays one winning move on a real board and follows the win from the board's event through
 * LevelResultCollector into the player's record. The collector gets its events, record and
 * difficulty calculator by hand, before the board is played.
 */
#include "content/match3/LevelAssets.hpp"
#include "content/services/Player.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/player/LevelResultCollector.hpp"
#include "support/BoardTest.hpp"

using LevelResultTest = BoardTest;

TEST_F(LevelResultTest, AWinStoresTheBoardsMovesAndMovesOnWithoutABackend) {
    setUpScene = [](Scene& scene, Match3Runner& board) {
        board.Win.Add(GameWonEvent(), &ScriptableEvent::Invoke);
        auto& collector = scene.Add("Result").Add<LevelResultCollector>();
        collector.gameWonEvent = GameWonEvent();
        collector.gameLoseEvent = GameLostEvent();
        collector.playerDataHolder = PlayerRecord();
        collector.calculatorDifficulty = AdaptiveDifficulty();
    };
    LevelHolder().OnStartLevel();
    Play(R"(r r g
            b y r)",
         "goal = red 3");
    Settle();
    // Swaps the green piece with the red one below it, which makes the top row r r r and meets the
    // goal of three reds with 1 of 20 moves.
    Swap({2, 1}, {2, 0});
    ASSERT_TRUE(StepUntil([] { return PlayerRecord().LastLevelResult.has_value(); }, 120));

    EXPECT_EQ(ToJsonText(PlayerRecord().AllLevelResults()),
              R"({"results":[{"isWin":true,"playedLevelNum":1,"moveUsed":1,"moveTotal":20,"changeMoveTotal":0,)"
              R"("boosterUsed":0}]})");
    EXPECT_EQ(LevelHolder().GetLevelNum(), 2);
}
