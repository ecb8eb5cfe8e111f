/*
 * Starts the level scene with one small level in the catalogue and a saved progress of 41, spends
 * more moves than the level has, and forces the loss. The analytics line, the game state and the
 * saved progress are then read back.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/GameTest.hpp"

using namespace DrelkAssets::GameManagement;

namespace {

using LevelSceneTest = GameTest;

TEST_F(LevelSceneTest, ALostLevelIsReportedWithItsBoostersAndItsOverdrawnMoves) {
    RegisterContent();
    Levels().preLoopLevels = {ParseLevel("moves = 20 \n goal = red 9 \n [board] \n r g")};
    Levels().loopLevels.clear();
    // The index counts from zero, so 41 appears as level 42 in the tracked line.
    SaveStore().SetInt("levelIndex", 41);
    runtime->Start(SceneNames::kLevel);
    StepFrames();

    Match3Runner& runner = *Scenes::Find<Match3Runner>();
    BoosterBase::Used_Static.Raise();
    // Five more than the level's 20 moves: the reported score is 20 - 25 = -5, not clamped to
    // zero.
    runner.SetUsedLimit(25);
    CaptureLog();
    runner.FinalizeLoss();

    EXPECT_THAT(logLines,
                testing::Contains("Tracked GameAnalytics progression event: 42 Used_1, status: Fail ,score: -5"));
    EXPECT_EQ(GameStateManager::Instance->GameState(), GameStateEnum::lose);
    EXPECT_EQ(SaveStore().GetInt("levelIndex"), 41);
}

}  // namespace
