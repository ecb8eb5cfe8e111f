/*
 * Plays help levels from the picture with its task buttons to the board behind each task and back.
 * The saved level number selects the help level when the scene opens; OpenTasks waits for the
 * buttons, Begin clicks one, and SmashBoard hits the board until its pack is gone. The tests check
 * when a help level is offered, how groups of tasks unlock, how a retried goal counts, and where
 * the board comes to rest.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/grid/GridCell.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget.hpp"
#include "match3/level/help/GraphicManager.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/help/LevelManager.hpp"
#include "match3/level/help/LevelRunner.hpp"
#include "match3/level/help/Match3Pack.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/GameTest.hpp"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The least that a cell accepts as an attacker; SmashBoard makes a fresh one for each cell.
struct Blow final : Referent, IGridAttacker {};

class HelpLevelTest : public GameTest {
protected:
    static constexpr int kOrchard = 12;
    static constexpr int kWinter = 24;

    // The save holds a zero-based index: level 12 is stored as 11.
    static void Reach(int levelNumber) { SaveStore().SetInt("levelIndex", levelNumber - 1); }

    void Open(int levelNumber) {
        // The progress is written before the scene starts, because the scene picks its help level
        // from it.
        Reach(levelNumber);
        RegisterContent();
        runtime->Start(SceneNames::kHelpLevel);
        StepFrames();
    }

    static HelpLevels::LevelRunner& Runner() { return *Scenes::Find<HelpLevels::LevelRunner>(); }
    // Needs a task that has begun: between tasks CurrentMatch3Pack() is null.
    static Match3Runner& Board() { return Runner().CurrentMatch3Pack()->Match3Runner(); }
    static LevelTarget& Goal() { return *Board().loadedLevel->levelData.targetDatas.front().levelTarget; }

    /// Once the picture's scene is over.
    std::vector<std::string> OpenTasks() {
        EXPECT_TRUE(StepUntil([] { return Scenes::Find<HelpLevels::LevelManager>()->ShowTaskButtons(); }));
        std::vector<std::string> names;
        for (const auto* button : Scenes::FindAll<HelpLevels::TaskButton>()) {
            names.push_back(button->Object().Name());
        }
        return names;
    }

    void Begin(std::string_view task) {
        ASSERT_THAT(OpenTasks(), Contains(task));
        Scenes::FindNamed(task)->Get<HelpLevels::TaskButton>().OnClick();
    }

    void SmashBoard() {
        // One round may not be enough for a goal, so whole rounds repeat until the pack
        // disappears. The limit of 30 keeps a board that can't be finished from looping forever,
        // and the assertion at the end reports it.
        for (int round = 0; round < 30 && Runner().CurrentMatch3Pack(); ++round) {
            for (const auto& cell : Board().Grid().Cells()) {
                Blow blow;
                cell->ReceiveAttack(blow);
                // Tells the cell's content that the attack is over, while the attacker still
                // exists.
                blow.AttackFinished.Raise(blow);
            }
            (void)StepUntil(
                [] { return !Runner().CurrentMatch3Pack() || (!Board().IsBusy() && !Board().IsFinishing()); });
            StepFrames(3);
        }
        ASSERT_EQ(Runner().CurrentMatch3Pack(), nullptr);
    }
};

TEST_F(HelpLevelTest, AHelpLevelIsOfferedBeforeItsLevelUntilItOrALaterOneIsDone) {
    RegisterContent();
    HelpLevels::HelpLevelsData& data = HelpLevelList();
    struct Case {
        int lastDone;
        int level;
        bool isOffered;
    };
    // Level 1 is offered until it is done, and level 2 has no help level. With 24 done, 12 is no
    // longer offered although it was not played itself.
    for (const Case& c :
         {Case{0, 1, true}, {1, 1, false}, {1, 2, false}, {1, kOrchard, true}, {kWinter, kOrchard, false}}) {
        data.SetLastHelpLevelNumber(c.lastDone);
        Reach(c.level);
        EXPECT_EQ(data.HasHelpLevel(), c.isOffered) << c.lastDone << ", " << c.level;
    }
    // Without a help level of its own, level 2 gets the first entry of the list.
    Reach(2);
    EXPECT_EQ(&data.GetCurrentLevel(), data.levelDatasAndNumbers.front().levelData);
}

TEST_F(HelpLevelTest, GroupsOpenInTurnAndTheWinIsRecordedAfterTheClosingScene) {
    Open(kWinter);
    EXPECT_THAT(OpenTasks(), ElementsAre("Task_shovel"));
    Begin("Task_shovel");
    SmashBoard();
    EXPECT_THAT(OpenTasks(), ElementsAre("Task_hat", "Task_brazier"));

    CaptureLog();
    Begin("Task_brazier");
    // The number follows the task's place in the level, not the order of play: the brazier is the
    // second task begun here, but the third after shovel and hat.
    EXPECT_THAT(logLines, Contains(HasSubstr("24_Help 3")));
    SmashBoard();
    EXPECT_THAT(OpenTasks(), ElementsAre("Task_hat"));
    Begin("Task_hat");
    SmashBoard();

    EXPECT_THAT(OpenTasks(), ElementsAre());
    // The boards are finished but the closing scene is still to come, so the help level counts as
    // open until the number is saved.
    EXPECT_TRUE(HelpLevelList().HasHelpLevel());
    EXPECT_TRUE(StepUntil([] { return HelpLevelList().LastHelpLevelNumber() == kWinter; }));
}

TEST_F(HelpLevelTest, ARetriedGoalCountsOnceWhileTheOldBoardLeavesAndStillCountsAfterwards) {
    Open(kOrchard);
    Begin("Task_flowers");
    Runner().RerunMatch3();
    // For a while both boards exist, and a lookup in the scene must already find the new grid.
    EXPECT_EQ(Scenes::Find<Grid>(), &Board().Grid());

    Board().Grid().Item(1, 0)->ItemAsDot()->Match(/*isMerge=*/false);
    // If the old board's goal were still listening, this one match would count twice and show
    // 2/15.
    EXPECT_EQ(Goal().Label(), "1/15");
    // Inactive objects are included so that the wait lasts until the old pack is really gone. The
    // next match then shows that its removal has not cut off the new board's goal.
    ASSERT_TRUE(StepUntil([] { return Scenes::FindAll<HelpLevels::Match3Pack>(Search::IncludeInactive).size() == 1; }));
    Board().Grid().Item(3, 0)->ItemAsDot()->Match(/*isMerge=*/false);
    EXPECT_EQ(Goal().Label(), "2/15");
}

// The powerups tell the board's upper half from its lower one by the sign of a cell's height.
TEST_F(HelpLevelTest, TheBoardIsCentredOnTheWorldsOriginOnceItHasSlidIn) {
    Open(kOrchard);
    Begin("Task_flowers");
    StepSeconds(1);
    // Both start at the opposite extreme, so the first cell replaces them.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& cell : Board().Grid().Cells()) {
        lowest = std::min(lowest, cell->Position().y);
        highest = std::max(highest, cell->Position().y);
    }
    // Rules out a board whose cells all lie at height zero, which would also add up to 0. A
    // centred board has heights such as -2 and 2.
    EXPECT_GT(highest, 0);
    EXPECT_NEAR(lowest + highest, 0, 0.001f);
}

TEST_F(HelpLevelTest, APreviewKeyIsIgnoredWithoutASceneOrWhileItsItemIsOnItsWay) {
    Open(kOrchard);
    // With one sequence left, the third preview key has no scene to play and must do nothing.
    Scenes::Find<HelpLevels::GraphicManager>()->sequences.resize(1);
    InputFeed::PressKey(Key::Digit3);
    StepFrames(3);

    Begin("Task_flowers");
    SmashBoard();
    // Pressed while the item of the finished task is on its way. The next task opening as usual
    // shows that the key did not disturb it.
    InputFeed::PressKey(Key::Digit1);
    EXPECT_THAT(OpenTasks(), ElementsAre("Task_ladder"));
}

}  // namespace
