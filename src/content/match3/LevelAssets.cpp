/*
 * Defines the shared assets of the main levels under fixed names and ties them to each other and
 * to the player's records. The level lists are read from files on disk, and the adaptive
 * difficulty draws on those lists, the level holder and the remote stages. The three events are
 * bare named assets, so raisers and listeners meet through them without knowing each other.
 * `InstallLevels` makes the holder available by its path and registers work to be done before and
 * after the first scene.
 */
#include "content/match3/LevelAssets.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/content/GridClickable.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/difficulty/PlayerDifficultySettings.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Paths.hpp"
#include "platform/scene/Application.hpp"

using Zyr::ScriptableValue::ScriptableScene;

namespace {

/// In the order of their names. A broken one is reported and left out, so that the others can still be played.
std::vector<Ref<ScriptableLevelData>> LevelsIn(std::string_view folder) {
    // A set, because a directory is listed in no particular order, and the order here becomes the
    // order of the levels. Paths compare as text, so "10.level" comes before "2.level"; numbers
    // need leading zeros to sort as numbers.
    std::set<std::filesystem::path> files;
    // Only the folder itself is read, not its subfolders. A folder that is missing throws here,
    // outside the guard below, so it is not passed over as a broken level is.
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Asset(folder))) {
        if (entry.path().extension() == ".level") {
            files.insert(entry.path());
        }
    }
    std::vector<Ref<ScriptableLevelData>> levels;
    for (const auto& file : files) {
        // The guard is around one file at a time. When `LoadLevel` throws, nothing is appended, so
        // the list has no empty entry and later levels move up: if the second of three files is
        // broken, the third gets index 1.
        Failures::Guard([&] { levels.emplace_back(LoadLevel(file)); }, [] { return "A level was refused"; });
    }
    return levels;
}

ScriptableScene& SceneAfterLevel() {
    return Assets::Define<ScriptableScene>("SceneAfterLevel",
                                           [](ScriptableScene& scene) { scene.value = {SceneNames::kHome}; });
}

PlayerDifficultySettings& DifficultyStages() {
    return Assets::Define<PlayerDifficultySettings>("DifficultyStages", [](PlayerDifficultySettings& settings) {
        settings.stage1 = RemoteDifficultyStage1();
        settings.stage2 = RemoteDifficultyStage2();
        settings.stage3 = RemoteDifficultyStage3();
    });
}

}  // namespace

LevelList& Levels() {
    return Assets::Define<LevelList>("Levels", [](LevelList& list) {
        list.preLoopLevels = LevelsIn("levels/main");
        list.loopLevels = LevelsIn("levels/loop");
    });
}

PlayMatch3HolderScriptable& LevelHolder() {
    using Holder = PlayMatch3HolderScriptable;
    // The asset's name is the same constant that `InstallLevels` publishes under; the two must
    // stay equal.
    return Assets::Define<Holder>(Holder::RESOURCES_PATH, [](Holder& holder) {
        holder.mainSceneSo = SceneAfterLevel();
        // The home scene makes the player choose the rocket at this level.
        holder.boosterUnlockLevel_rocket = 7;
        holder.boosterUnlockLevel_dynamite = 10;
        holder.boosterUnlockLevel_discoball = 13;
        holder.saveIntTimer_PowerupRocket = RocketCounter();
        // What the engine calls dynamite is the bomb in the content, hence the differing names.
        holder.saveIntTimer_PowerupDynamite = BombCounter();
        holder.saveIntTimer_PowerupDiscoBall = DiscoBallCounter();
        holder.resourceHolder = Wallet();
        holder.playerDataHolderSo = PlayerRecord();
    });
}

PlayerCalculatorScriptable_Difficulty& AdaptiveDifficulty() {
    using Calculator = PlayerCalculatorScriptable_Difficulty;
    // Filling this in calls `Levels` and `LevelHolder`. Neither of them refers back to the
    // calculator, and it must stay so, or the definitions would call each other in a circle.
    return Assets::Define<Calculator>("AdaptiveDifficulty", [](Calculator& calculator) {
        calculator.saveKey = "Difficulty";
        calculator.levelList = Levels();
        calculator.remoteHolderLevels = RemoteLevels();
        calculator.playerDataHolder = PlayerRecord();
        calculator.playMatch3Holder = LevelHolder();
        calculator.playerDifficultySettings = DifficultyStages();
    });
}

MagicBookData& MagicBook() {
    return Assets::Define<MagicBookData>("MagicBook", [](MagicBookData& book) {
        using enum ItemTypeEnum;
        book.requiredLevel = 18;
        // Each stage keeps the powerups of the one before and adds one: two, then three, then
        // four. `MagicBookPictures` has one picture for each of these three stages, so a new stage
        // needs a new picture too.
        book.stages = {
            {{LineClearer, FlyingClearer}},
            {{LineClearer, AreaClearer, FlyingClearer}},
            {{LineClearer, AreaClearer, ColorClearer, FlyingClearer}},
        };
    });
}

ScriptableEvent& GameWonEvent() {
    return Assets::Define<ScriptableEvent>("GameWon");
}

ScriptableEvent& GameLostEvent() {
    return Assets::Define<ScriptableEvent>("GameLost");
}

ScriptableEvent& GamePausedEvent() {
    return Assets::Define<ScriptableEvent>("GamePaused");
}

void InstallLevels() {
    // Hands over the function `LevelHolder` itself, not a holder that is already built.
    Assets::Publish(PlayMatch3HolderScriptable::RESOURCES_PATH, LevelHolder);
    Application::BeforeFirstScene.AddStatic(GridClickableHelperCleaner::Initialize);
    Application::AfterFirstScene.AddStatic(MagicBookData::CheckPendingResult);
}
