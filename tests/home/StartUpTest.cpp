/*
 * Runs the real start-up and story scenes on prepared saves and checks which scene the player
 * reaches, what the wallet then holds and which files remain. Launch registers the scenes, with
 * empty ones for home and the help level, starts the runtime and steps until start-up has given
 * way. Saves, remote values and the data folder therefore have to be in place before Launch is
 * called. A test that launches repeatedly calls Restart before each launch.
 */
#include "content/SceneNames.hpp"
#include "content/framework/Sounds.hpp"
#include "content/home/StartUpScene.hpp"
#include "content/home/StoryScene.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/RemoteRecords.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/core/Services.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "support/CountingTrack.hpp"
#include "support/CraftedPicture.hpp"
#include "support/HomeTest.hpp"

namespace fs = std::filesystem;

namespace {

class StartUpTest : public HomeTest {
protected:
    /// The last run lets go of the kept folder before it is removed.
    void TearDown() override { Restart(); }

    /// Runs the real start-up and story scenes, and gives the name of the scene that start-up chooses.
    std::string Launch() {
        InstallLevels();
        auto& help = Assets::Create<HelpLevels::ScriptableLevelData>();
        // One asset serves as both help levels, since these tests look no further than the name of
        // the scene.
        HelpLevelList().levelDatasAndNumbers = {{help, 1}, {help, 2}};
        Scenes::Register(SceneNames::kStartUp, BuildStartUpScene);
        Scenes::Register(SceneNames::kStory, BuildStoryScene);
        Scenes::Register(SceneNames::kHome, [](Scene&) {});
        Scenes::Register(SceneNames::kHelpLevel, [](Scene&) {});
        runtime->Start();
        return NextScene();
    }

    std::string NextScene() {
        // The wait is for start-up to give way, so it ends at once if another scene is active
        // already. After a timeout the expectation fails, but the current name is still returned.
        EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() != SceneNames::kStartUp; }));
        return Scenes::ActiveName();
    }

    /// A device's data folder outlives the game, where a run's own scratch folder would begin empty at every launch.
    void UseKeptFolder() { Services::Provide<DataFolder>(std::make_unique<DataFolder>(kept.Path())); }

    // Belongs to the fixture rather than to a run, so its files survive a Restart within the test.
    DataFolder kept;
};

TEST_F(StartUpTest, ItLeadsToTheStoryThenTheHelpLevelThenHomeAndPaysTheStartGiftOnce) {
    struct Case {
        int levelIndex;
        bool hasSeenStory;
        bool helpsDog;
        const char* scene;
    };
    // An unseen story is shown up to index 2 and skipped from 3 on. Once it is seen, the help
    // level needs both index 0 and the choice to help the dog; at index 1 the same choice leads
    // home.
    const Case cases[] = {
        {0, false, true, SceneNames::kStory}, {2, false, true, SceneNames::kStory},
        {3, false, true, SceneNames::kHome},  {0, true, true, SceneNames::kHelpLevel},
        {0, true, false, SceneNames::kHome},  {1, true, true, SceneNames::kHome},
    };
    for (const Case& each : cases) {
        Restart();
        SaveStore().SetInt("levelIndex", each.levelIndex);
        SaveStore().SetInt("OpeningStoryHasSeen", each.hasSeenStory);
        SaveStore().SetInt("StoryBoardChoiceHelpDog", each.helpsDog);
        // The subtraction gives the row's number only because the loop variable is a reference
        // into the array; a copy would break it.
        EXPECT_EQ(Launch(), each.scene) << "case " << &each - cases;
        // Equality catches a missing gift as well as one paid twice.
        EXPECT_EQ(Wallet().GetAmount(ShopEnum::Gem), Wallet().startResourceGem);
    }
}

TEST_F(StartUpTest, HastyTapsSkipNoPageOfTheStoryAndTheAnswerDecidesWhatFollows) {
    ASSERT_EQ(Launch(), SceneNames::kStory);
    const CountingTrack& turns = CountingTrack::Under(Sound("ui/page"));
    StepFrames(2);
    // The ten clicks come without a frame between them, so all but the first meet a page that is
    // already turning. The pause afterwards lets that turn finish before the next burst.
    const auto hammer = [&] {
        for (int i = 0; i < 10; ++i) {
            Named("NextPanel").Get<Button>().onClick.Raise();
        }
        StepSeconds(1.5f);
    };
    hammer();
    EXPECT_TRUE(Shows("SecondPage"));
    EXPECT_EQ(turns.plays, 1);
    // One burst turns one page, so the story still counts as unseen here. Turning the last page is
    // what marks it as seen.
    EXPECT_TRUE(Stories().IsFirstStoryAvailable());
    hammer();
    EXPECT_FALSE(Stories().IsFirstStoryAvailable());
    EXPECT_EQ(turns.plays, 2) << "the last page is turned away too";

    Tap("VisitGarden");
    EXPECT_EQ(NextScene(), SceneNames::kHome);
}

TEST_F(StartUpTest, ACachedPictureTooLargeToShowIsSetAsideOnceAndTheGameStartsAllTheSame) {
    const fs::path cached = kept.Path() / "huge.image";
    // That makes 900 million pixels, or 3.6 GB at four bytes each once unpacked.
    WriteWholeFile(cached, CraftZeroPng(30000, 30000));
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        // Has to come after Restart and before Launch, so that both launches look into the same
        // folder.
        UseKeptFolder();
        CaptureLog();
        // The entry's name matches the cached file's, and its period is wide enough to make the
        // picture current.
        RemoteSmallData().ApplyJson(ToJsonText(
            SmallConfig{.startBackgrounds = {{"huge", "http://pictures", "2000-01-01 00:00", "2100-01-01 00:00"}}}));
        EXPECT_EQ(Launch(), SceneNames::kStory) << "launch " << launch;
    }
    // Read after both launches: the first moves the file aside under its new name, so the second
    // finds nothing left to refuse.
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("huge.image.refused")).Times(1));
    EXPECT_TRUE(fs::exists(cached.string() + ".refused"));
    EXPECT_FALSE(fs::exists(cached));
}

}  // namespace
