/*
 * Assembles the scene of a main level from its parts and connects them. The board and its camera
 * come first, then whatever needs them, and the loader at the end. A loaded level goes from
 * `LevelLoader` to the graphics pool and to `LevelRunner`, which runs it on the board; the outcome
 * reaches the result collector through the won and lost events.
 */
#include "content/match3/LevelScene.hpp"

#include "content/liveops/CarpetRace.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/HelperPowerups.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/Scenery.hpp"
#include "content/match3/lessons/LevelLessons.hpp"
#include "content/match3/obstacles/CurtainOffsets.hpp"
#include "content/match3/powerups/Boosters.hpp"
#include "content/match3/screens/LevelInterface.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/LevelLoader.hpp"
#include "match3/engine/flow/LevelRunner.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/player/LevelResultCollector.hpp"

namespace {

void AddResultCollector(Scene& scene) {
    auto& collector = scene.Add("Result").Add<LevelResultCollector>();
    // These are the shared event assets, so the collector needs no link to whatever raises them.
    collector.gameWonEvent = GameWonEvent();
    collector.gameLoseEvent = GameLostEvent();
    collector.playerDataHolder = PlayerRecord();
    collector.calculatorDifficulty = AdaptiveDifficulty();
}

void AddLevelLoader(Scene& scene, Match3Runner& board) {
    SceneObject& root = scene.Add("Level");
    auto& runner = root.Add<LevelRunner>();
    runner.heart = Hearts();
    runner.match3Runner = board;

    auto& loader = root.Add<LevelLoader>();
    loader.levelList = Levels();
    // Added ahead of the runner's listener: when listeners are called in the order they were
    // added, the pool is filled before `GenerateAndRun` asks for pieces.
    loader.onLevelLoaded.Add(loader, [](ScriptableLevelData& level) { PoolPieceGraphics(level.levelData); });
    loader.onLevelLoaded.Add(runner, &LevelRunner::GenerateAndRun);
}

}  // namespace

void BuildLevelScene(Scene& scene) {
    const BoardStage stage = AddBoardStage(scene);
    Match3Runner& board = AttachBoard(scene.Add("Board"));
    FrameBoard(board, stage.camera);
    AddCurtainOffsets(scene);
    AddLevelBackground(scene);
    AddHelperPowerups(scene, board);
    // The bar comes before the interface, which takes it as an argument; the lessons then need
    // both the bar and the goal panel.
    SceneObject& boosterBar = AddBoosters(scene);
    SceneObject& goalPanel = AddLevelInterface(scene, board, boosterBar);
    AddLevelLessons(scene, {goalPanel, boosterBar});
    AddRaceScoring(scene);
    AddResultCollector(scene);

    // Last, because it builds the board as soon as it is created.
    AddLevelLoader(scene, board);
}
