/*
 * Opens one hand-written level in the real level scene and goes through the screens around it: the
 * offer of more moves, pause and quit, the warnings before a quit, and the rewards after a win.
 * Open replaces the catalogue with that level, MatchRed makes the clearing swap, and Press raises
 * a button's click by its object's name. The wallet, the save and the game state show what each
 * answer did.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Rewards.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/loss/AddMovesScreen.hpp"
#include "match3/level/loss/LoseConfirmationPrompt.hpp"
#include "match3/level/rewards/RewardItemDisplayer.hpp"
#include "match3/level/rewards/WinRewardScreen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "services/rewards/ResourceReward.hpp"
#include "services/rewards/ScriptableReward.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "support/GameTest.hpp"

using namespace DrelkAssets::GameManagement;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

class LevelScreensTest : public GameTest {
protected:
    /// Swapping (2, 1) and (2, 0) clears three red pieces.
    Match3Runner& Open(const std::string& settings) {
        RegisterContent();
        Levels().preLoopLevels = {ParseLevel(settings + "\n [board] \n r r g b \n b y r g \n y b y y")};
        // With the loop list empty, the level above is the only one that the scene can pick.
        Levels().loopLevels.clear();
        runtime->Start(SceneNames::kLevel);
        StepFrames(2);
        return *Scenes::Find<Match3Runner>();
    }

    // Calls the board directly, without touch input, and needs the red pieces still in their
    // opening places.
    static void MatchRed(Match3Runner& board) { board.Swap(*board.Grid().Item(2, 1), *board.Grid().Item(2, 0)); }
    static Button& ButtonNamed(std::string_view name) {
        return Ref<SceneObject>(Scenes::FindNamed(name))->Get<Button>();
    }
    // Raises the event itself, without asking whether the button is interactable; tests that care
    // check Interactable() separately.
    static void Press(std::string_view name) { ButtonNamed(name).onClick.Raise(); }
    static GameStateEnum State() { return GameStateManager::Instance->GameState(); }
};

TEST_F(LevelScreensTest, OffersRiseAndTheLastRepeatsAndAnAcceptedOneTakesNoFurtherAnswer) {
    Match3Runner& board = Open("moves = 9 \n goal = red 999");
    auto& screen = *Scenes::Find<AddMovesScreen>();
    // Two offers for three outages: 2 moves for 10 gems, then 3 for 100, then the last one again.
    // Starting from 1000 gems, that leaves 990, 890 and 790.
    screen.datas = {{.moveCountToAdd = 2, .price = 10}, {.moveCountToAdd = 3, .price = 100}};
    Wallet().AddAmount(ShopEnum::Gem, 1000, 0);
    board.Lose.AddStatic([] { ADD_FAILURE() << "the player paid and lost"; });

    std::vector<std::pair<int, int>> movesAndGems;
    for (int outage = 0; outage < 3; ++outage) {
        // Empties the limit, which brings up the offer. The limit read at the end of the round is
        // therefore exactly the number of moves bought.
        board.SetCurrentLimit(0);
        EXPECT_FALSE(ButtonNamed("Pause").Interactable());
        ASSERT_TRUE(StepUntil([&] { return screen.UiScreen().IsShown(); }));
        EXPECT_TRUE(screen.addMovesAndPowerupGroup->IsActiveSelf());
        // The first close doesn't end the level but puts a warning in place of the offer, from
        // which the player can still continue.
        screen.closeButton->onClick.Raise();
        EXPECT_FALSE(screen.addMovesAndPowerupGroup->IsActiveSelf()) << "the warning replaces the offer every time";

        // Only the first press may count. A second payment would show in the gems, and an accepted
        // close would raise Lose and fail the test.
        for (const auto& button : {screen.continueButton, screen.continueButton, screen.closeButton}) {
            button->onClick.Raise();
        }
        ASSERT_TRUE(StepUntil([&] { return !board.IsFinishing(); }));
        EXPECT_TRUE(ButtonNamed("Pause").Interactable());
        movesAndGems.emplace_back(board.CurrentLimit(), Wallet().GetAmount(ShopEnum::Gem));
    }
    EXPECT_THAT(movesAndGems, ElementsAre(std::pair(2, 990), std::pair(3, 890), std::pair(3, 790)));
}

TEST_F(LevelScreensTest, ResumingIsFinalTooAndAQuitInTheMiddleOfTheWinningMoveStaysALoss) {
    Match3Runner& board = Open("moves = 9 \n goal = red 3");
    board.Winning.AddStatic([] { ADD_FAILURE() << "a level that was quit is won"; });
    Press("Pause");
    EXPECT_EQ(State(), GameStateEnum::paused);
    Press("Resume");
    // Comes after Resume has been answered, so it must be ignored and play must go on.
    Press("Quit");
    ASSERT_TRUE(StepUntil([] { return State() == GameStateEnum::playing; }));

    MatchRed(board);
    // Two frames into the move that meets the goal, the level is not won yet, so it can still be
    // paused and quit. The four seconds afterwards give a late win time to show itself through the
    // Winning handler.
    StepFrames(2);
    Press("Pause");
    Press("Quit");
    StepSeconds(4);
    EXPECT_EQ(State(), GameStateEnum::lose);
}

TEST_F(LevelScreensTest, TheExitScreenAsksOnceForEachThingThatAQuitWouldCost) {
    struct Case {
        bool isBookOpen;
        bool areHeartsUnlimited;
        int quits;
    };
    // Unlimited hearts last, because the save carries on from case to case.
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 2}, Case{true, true, 2}}) {
        SaveStore().SetInt("levelIndex", 19);
        // An index of -1 stands for no open book and 1 for an open one, which adds a second thing
        // to lose and a second question.
        SaveStore().SetInt("MagicBookCurrentStageIndex", c.isBookOpen ? 1 : -1);
        if (c.areHeartsUnlimited) {
            // Adds no hearts; the third argument is what makes them unlimited. That changes the
            // text of the heart prompt but not the number of questions.
            Wallet().AddAmount(ShopEnum::Heart, 0, 30);
        }
        Open("moves = 9 \n goal = red 999");
        Press("Pause");
        const auto& heart = *Scenes::Find<LoseConfirmationPrompt_Heart>();
        EXPECT_EQ(heart.infiniteHeartGroup->IsActiveSelf(), c.areHeartsUnlimited);
        EXPECT_EQ(heart.defaultGroup->IsActiveSelf(), !c.areHeartsUnlimited);
        EXPECT_EQ(heart.promptText->Term(),
                  c.areHeartsUnlimited ? "Level/Warning/UnlimitedHeart" : "Level/Warning/Heart");

        int quits = 0;
        // Stops after four presses, above the largest expected count, so a screen that keeps
        // asking fails the comparison and does not hang the test.
        for (; State() != GameStateEnum::lose && quits < 4; ++quits) {
            Press("Quit");
        }
        EXPECT_EQ(quits, c.quits) << c.isBookOpen;
        Restart();
    }
}

TEST_F(LevelScreensTest, RewardRowsAreReusedAndTheirNumbersCountUpToTheFullLabel) {
    Match3Runner& board = Open("moves = 1 \n difficulty = hard \n goal = red 3");
    auto& screen = *Scenes::Find<WinRewardScreen>();
    auto& larger = Assets::Create<ScriptableReward>();
    // Four items make the screen build four rows before the level's own, smaller reward arrives.
    larger.rewardItems.assign(4, RewardOf(ShopEnum::Heart, 1));
    screen.SetReward(larger);

    MatchRed(board);
    ASSERT_TRUE(StepUntil([&] { return screen.UiScreen().IsShown(); }));
    const auto rows = screen.Object().FindAllInChildren<RewardItemDisplayer>();
    // The level's reward fills two rows. The parent still has four children, so the spare rows are
    // kept and hidden, not destroyed.
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(screen.rewardItemDisplayerParent->ChildCount(), 4);
    const Text& coins = *rows.front()->label;
    EXPECT_EQ(coins.text, "0");
    // Catches the number halfway up. The plus sign belongs to the finished label, so "25" comes
    // without it and "+50" with it.
    EXPECT_TRUE(StepUntil([&] { return coins.text == "25"; }, 1));
    EXPECT_TRUE(StepUntil([&] { return coins.text == "+50"; }, 1));
}

/// The gem goal keeps its count from level to level, and the reward screen pays whatever it holds.
TEST_F(LevelScreensTest, NoLevelPaysTheGemsOfTheLevelBefore) {
    // Has to run before Open, which overwrites both lists. A gem goal and the gem palette must
    // come together: a level with one but not the other fails.
    for (const auto* levels : {&Levels().preLoopLevels, &Levels().loopLevels}) {
        for (const auto& level : *levels) {
            const auto& goals = level->levelData.targetDatas;
            const bool countsGems =
                std::ranges::any_of(goals, [](const auto& goal) { return goal.levelTarget == &GemGoal(); });
            EXPECT_EQ(countsGems, level->levelData.palette == &GemPalette()) << level->Name();
        }
    }

    // The first pays at least the 50 of a super hard level, which the others could only reach by keeping them.
    struct Case {
        std::string settings;
        int atLeast;
        int atMost;
    };
    // The three ranges don't overlap, so a payment from the wrong level stands out. If 50 gems
    // from the first were kept, the second would pay more than its 9.
    const Case cases[] = {{"moves = 9 \n difficulty = super-hard \n goal = red 3", 51, 99},
                          {"moves = 1 \n palette = gem \n goal = gem", 1, 9},
                          {"moves = 1 \n goal = red 3", 10, 19}};
    // Starts the runtime once. The cases below load the scene again without a restart, so the gem
    // goal and the wallet live on from one to the next, which is what could carry gems over.
    Open("moves = 1 \n goal = red 3");
    for (const Case& c : cases) {
        Levels().preLoopLevels = {ParseLevel(c.settings + "\n [board] \n r r g GM \n b y r g \n y b y y")};
        // A win may move the progress past the single entry, so the loop list holds the same level
        // and the scene gets it either way.
        Levels().loopLevels = Levels().preLoopLevels;
        Scenes::Load(SceneNames::kLevel);
        StepFrames(3);
        Match3Runner& board = *Scenes::Find<Match3Runner>();
        board.SetSkipFinishPowerups(true);
        // The wallet keeps growing over the cases, so each is judged by the difference.
        const int gemsBefore = Wallet().GetAmount(ShopEnum::Gem);
        MatchRed(board);
        ASSERT_TRUE(StepUntil([] { return State() == GameStateEnum::win; })) << c.settings;
        Press("Claim");
        // Waits for the claimed screen to close before the wallet is read.
        ASSERT_TRUE(StepUntil([] { return !Scenes::Find<WinRewardScreen>()->UiScreen().IsShown(); }));
        EXPECT_THAT(Wallet().GetAmount(ShopEnum::Gem) - gemsBefore, AllOf(Ge(c.atLeast), Le(c.atMost))) << c.settings;
    }
}

}  // namespace
