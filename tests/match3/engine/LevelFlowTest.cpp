/*
 * Follows a level from its start powerups through its goals and moves to winning, losing and the
 * bonus, along with the choices and the magic book that carry over between levels. The fixture
 * hooks listeners into the runner while the scene is set up and records events and granted
 * powerups in the order they arrive. Tests then make a known move or spend the limit directly, and
 * wait for an event. Level holder, magic book, wallet and goals are reached through global
 * accessors and outlast a single board, so a test may play several levels in a row.
 */
#include "EngineTest.hpp"
#include "content/match3/HelperPowerups.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/services/Economy.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "platform/storage/KeyValueStore.hpp"

using Match3::ColorUtility::RED;
using testing::ElementsAre;
using Kind = ItemTypeEnum;

namespace {

/// Swapping the two pieces of the third column clears three reds.
constexpr const char* kBoard = R"(r r g # y y p
                                  b y r # g b y)";

class LevelFlowTest : public EngineTest {
protected:
    LevelFlowTest() {
        // Goes through the base fixture's callback, since the runner does not exist yet when this
        // constructor runs.
        tune = [this](Scene& scene, Match3Runner& runner) {
            AddHelperPowerups(scene, runner);
            runner.Winning.Add(runner, [this] { events.push_back("Winning"); });
            runner.Win.Add(runner, [this] { events.push_back("Win"); });
            runner.Losing.Add(runner, [this] { events.push_back("Losing"); });
            runner.StartPowerupApplied.Add(runner, [this](IPowerupItem& item) { given.push_back(item.Type()); });
            runner.MagicBookPowerupApplied.Add(runner, [this](IPowerupItem& item) { given.push_back(item.Type()); });
        };
    }

    void ClearReds() { Swap({2, 1}, {2, 0}); }

    // Looks at the latest event alone. One that was recorded earlier satisfies it at once, so
    // clear the list before waiting for the same event again.
    void Await(std::string_view event) {
        ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back() == event; })) << event;
    }

    // The store counts levels from 0, so reaching level 30 saves 29.
    void ReachLevel(int levelNum) { SaveStore().SetInt("levelIndex", levelNum - 1); }

    std::vector<std::string> events;
    std::vector<ItemTypeEnum> given;
};

TEST_F(LevelFlowTest, TheLastMoveCanStillWin) {
    // The single move clears the three reds that the goal asks for. The limit is then used up, but
    // the events must show a win and no loss.
    Play(kBoard, "moves = 1 \n goal = red 3");
    ClearReds();
    Await("Win");
    EXPECT_THAT(events, ElementsAre("Winning", "Win"));
}

TEST_F(LevelFlowTest, MovesThatAreLeftBecomePowerupsWhichAllGoOff) {
    Play(kBoard, "moves = 4 \n goal = red 3");
    int fired = 0;
    PowerupItem::Applying.Add(Runner(), [&] { ++fired; });
    Runner().SetCanApplyFinishPowerups(false);
    ClearReds();
    Await("Winning");
    StepSeconds(2);
    // One of the four moves is spent, and the other three stay on the counter until the bonus is
    // allowed to start.
    EXPECT_EQ(Runner().CurrentLimit(), 3) << "the bonus waits for its screen";

    Runner().SetCanApplyFinishPowerups(true);
    Await("Win");
    EXPECT_EQ(fired, 3);
    // Turning the moves that are left into powerups brings the limit to 0 without counting them as
    // used, so just the player's own move remains there.
    EXPECT_EQ(std::pair(Runner().CurrentLimit(), Runner().UsedLimit()), std::pair(0, 1));
}

TEST_F(LevelFlowTest, SkippingTheBonusReportsItsPowerupsInsteadOfFiringThem) {
    Play(kBoard, "moves = 20 \n goal = red 3");
    int skipped = 0;
    Match3Runner::ApplyingSkippedFinishPowerup.Add(Runner(), [&] { ++skipped; });
    PowerupItem::Applying.Add(Runner(), [] { ADD_FAILURE() << "a powerup went off"; });
    ClearReds();
    // The move leaves 19, so at 17 two have already become powerups. Skipping now covers those two
    // as well, and the bonus ends with the 12 pieces of the board, not with the moves: 19 - 12 = 7
    // are left.
    ASSERT_TRUE(StepUntil([&] { return Runner().CurrentLimit() == 17; }));
    Runner().SetSkipFinishPowerups(true);
    StepFrames(5);

    EXPECT_THAT(events, ElementsAre("Winning", "Win"));
    EXPECT_EQ(skipped, 12) << "one for each piece on the board";
    EXPECT_EQ(Runner().CurrentLimit(), 19 - 12);
}

TEST_F(LevelFlowTest, ExtraMovesResumeALostLevelWithItsSwapsUpToDate) {
    Play("r r g \n # # r", "moves = 1 \n goal = red 30");
    Runner().UseLimit();
    Await("Losing");

    // The three flags ask for a line clearer, no area clearer and a colour clearer, as the counts
    // below show.
    Runner().AddLimit(1, true, false, true);
    EXPECT_EQ(std::tuple(CountOf(Kind::LineClearer), CountOf(Kind::AreaClearer), CountOf(Kind::ColorClearer)),
              std::tuple(1, 0, 1));
    EXPECT_THAT(Runner().PossibleSwaps(), testing::IsEmpty()) << "two of the four pieces are gone";

    // The list still ends with the first loss, which would satisfy the wait at once.
    events.clear();
    Runner().UseLimit();
    Await("Losing");
}

TEST_F(LevelFlowTest, AGoalStartsAfreshInEachLevelAndStopsCountingAfterIt) {
    Play(kBoard, "goal = red 3");
    ClearReds();
    Await("Winning");

    Play(kBoard, "goal = red 5");
    // The goal object is shared between levels, so the three reds of the first one must not carry
    // over.
    EXPECT_FALSE(DotGoal(RED).IsCompleted());
    Hit(0, 0);
    EXPECT_EQ(DotGoal(RED).CurrentValue(), 1);

    Play(kBoard);
    Hit(0, 0);
    // The third level has no red goal, so this hit leaves the value from the second level as it
    // was.
    EXPECT_EQ(DotGoal(RED).CurrentValue(), 1);
    EXPECT_FALSE(LevelTarget_Dot::IsColorGroupPendingTarget(RED));
}

TEST_F(LevelFlowTest, PicksAndThenTheMagicBookReplacePiecesWhichCountAsCleared) {
    ReachLevel(30);
    LevelHolder().PowerupActivation(ShopEnum::PowerUpRocket, true);
    LevelHolder().PowerupActivation(ShopEnum::PowerUpBomb, true);
    LevelHolder().extraPowerUps = {ShopEnum::PowerUpPropeller};
    MagicBook().stages = {{{Kind::ColorClearer, Kind::ColorClearer}}};
    MagicBook().SetCurrentStageIndex(0);
    // Holes part the seven reds, so no match can add to the goal. Its value of 5 comes from the
    // five pieces that powerups replace.
    Play("r # r # r \n # r # r # \n r # r # F", "goal = red 30");

    ASSERT_TRUE(StepUntil([&] { return given.size() == 5; }));
    Settle();
    // The order is fixed by the runner and not by the picks: the rocket was chosen before the
    // bomb, but the area clearer comes first. The two from the magic book follow at the end.
    EXPECT_THAT(given, ElementsAre(Kind::AreaClearer, Kind::LineClearer, Kind::FlyingClearer, Kind::ColorClearer,
                                   Kind::ColorClearer));
    EXPECT_EQ(DotGoal(RED).CurrentValue(), 5);
    ExpectItemsOnTheirCells();
}

TEST_F(LevelFlowTest, StartPowerupsWaitForATutorialForEnoughPiecesAndForACalmBoard) {
    LevelHolder().extraPowerUps = {ShopEnum::PowerUpRocket, ShopEnum::PowerUpRocket};
    Play("r # B");
    // Restricting the clicks acts as a tutorial and holds the powerups back. Once it is lifted
    // they still wait, because two rockets need two pieces and there is one; hitting the block
    // lets a second come in.
    Runner().SetAllowedClicks({{0, 0}});
    StepSeconds(2);
    Runner().ClearAllowedClicks();
    StepSeconds(2);
    EXPECT_TRUE(Runner().IsWaitingToApplyStartAndMagicBookPowerups());
    Hit(2, 0);
    ASSERT_TRUE(StepUntil([&] { return given.size() == 2; }));

    Play(kBoard);
    // The move starts 0.2 seconds before the delay is over, so the powerups fall due while the
    // reds are still being cleared.
    StepSeconds(Runner().startPowerupDelay - 0.2f);
    ClearReds();
    ASSERT_TRUE(StepUntil([&] { return Runner().IsApplyingStartAndMagicBookPowerups(); }));
    EXPECT_EQ(std::ranges::count(Picture(), 'r'), 0) << "the move made during the delay has played out";
}

TEST_F(LevelFlowTest, WinsClimbTheMagicBookAndALostOrAbandonedLevelClosesIt) {
    // Plays a fresh level, reports the given result and returns the stage that follows; -1 means
    // that the book is closed.
    const auto stageAfter = [&](ScriptableEvent& result) {
        Play("r");
        StepFrames();
        result.Invoke();
        return MagicBook().CurrentStageIndex();
    };
    EXPECT_EQ(stageAfter(GameWonEvent()), -1) << "it is still locked";
    ReachLevel(MagicBook().requiredLevel);
    // The stage rises with each win and stops at 2, the last one.
    for (const int stage : {0, 1, 2, 2}) {
        EXPECT_EQ(stageAfter(GameWonEvent()), stage);
    }
    EXPECT_EQ(stageAfter(GameLostEvent()), -1);

    EXPECT_EQ(stageAfter(GameWonEvent()), 0);
    // The win has been reported, so there is nothing pending and the book stays open. Pausing
    // leaves the next level without a result, and the same check then closes the book as a loss
    // would.
    MagicBookData::CheckPendingResult();
    EXPECT_TRUE(MagicBook().IsActive());
    stageAfter(GamePausedEvent());
    MagicBookData::CheckPendingResult();
    EXPECT_FALSE(MagicBook().IsActive());
}

TEST_F(LevelFlowTest, PicksArePaidForUnlessTheyAreLockedOrUnlimited) {
    PlayMatch3HolderScriptable& holder = LevelHolder();
    ReachLevel(holder.boosterUnlockLevel_dynamite);
    for (auto* counter : {&RocketCounter(), &BombCounter(), &DiscoBallCounter()}) {
        counter->SetIntValue(2);
    }
    // An amount of 0 with 30 minutes gives unlimited use for a while, not a stock of bombs.
    Wallet().AddAmount(ShopEnum::PowerUpBomb, 0, /*minutes=*/30);
    for (const ShopEnum kind : {ShopEnum::PowerUpRocket, ShopEnum::PowerUpBomb, ShopEnum::PowerUpDiscoBall}) {
        holder.PowerupActivation(kind, true);
    }
    holder.UsePowerups();
    // From a stock of two each, the rocket is paid for, the bomb is free while its time runs, and
    // the disco ball is still locked at this level and so is not taken.
    EXPECT_EQ(std::tuple(holder.PowerupCount_rocket(), holder.PowerupCount_dynamite(), holder.PowerupCount_discoBall()),
              std::tuple(1, 2, 2));

    // The picks made above have to go first, or they would count as active. A coin is no powerup,
    // so it does not count as one.
    holder.ResetDataSelection();
    holder.extraPowerUps = {ShopEnum::Coin};
    EXPECT_FALSE(holder.IsAnyPowerupActive());
}

}  // namespace
