/*
 * Checks a countdown timer that writes its start moment to the save store and so keeps counting
 * across a restart. Time comes from a manual clock that the tests push forward, which makes the
 * remaining seconds predictable. The tests work on one timer of 300 seconds; after Restart() a
 * second timer with the same key takes its place and has to pick up the saved start.
 */
#include "kit/timing/ScriptableTimer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/GameTest.hpp"

namespace {

using Kit::ScriptableTimer;

class ScriptableTimerTest : public GameTest {
protected:
    ScriptableTimerTest() {
        timer.key = "Harvest";
        timer.duration = 300;
    }

    static void PassSeconds(double seconds) { ManualClock::Current().Advance(TimeSpan::FromSeconds(seconds)); }

    // Member initialisers run before the constructor's body, so the timer exists by the time its
    // key and duration are filled in.
    ScriptableTimer& timer = Assets::Create<ScriptableTimer>("Harvest");
};

TEST_F(ScriptableTimerTest, ANewTimerHasAllItsTimeLeftAndIsFinishedOnlyWithoutAny) {
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.Elapsed(), 0);
    EXPECT_EQ(timer.Remaining(), 300);
    EXPECT_FALSE(timer.IsFinished());
    timer.SetDuration(0);
    EXPECT_TRUE(timer.IsFinished());
}

TEST_F(ScriptableTimerTest, CountsDownFromItsSavedStartAcrossARestart) {
    timer.StartTimer(false);
    EXPECT_TRUE(SaveStore().HasKey("Harvest_timerStart"));
    PassSeconds(100);
    timer.StartTimer(false);  // running: kept
    EXPECT_FLOAT_EQ(timer.Remaining(), 200);

    Restart();
    auto& again = Assets::Create<ScriptableTimer>();
    again.key = "Harvest";
    again.duration = 300;
    // 100 seconds passed before the restart and 50 pass after it, so 150 have gone since the saved
    // start.
    PassSeconds(50);
    EXPECT_FLOAT_EQ(again.Elapsed(), 150);
    EXPECT_EQ(again.FinishTime(), again.StartTime().AddSeconds(300));
    // With true a running timer starts over, where false left it alone above.
    again.StartTimer(true);
    EXPECT_FLOAT_EQ(again.Remaining(), 300);
}

TEST_F(ScriptableTimerTest, SubtractingBringsTheEndNearerAndStopsAtTheEarliestDate) {
    timer.SubtractTime(60);  // not started: nothing
    EXPECT_FALSE(timer.IsStarted());

    timer.StartTimer(false);
    timer.SubtractTime(60);
    EXPECT_FLOAT_EQ(timer.Remaining(), 240);

    timer.ForceFinish();
    EXPECT_TRUE(timer.IsFinished());
    // The timer is already finished; another hour off must stop at the minimum date instead of
    // going below it.
    timer.SubtractTime(3600);
    EXPECT_EQ(timer.StartTime(), DateTime::MinValue());
    EXPECT_TRUE(timer.IsFinished());

    // What was saved reads back as the same earliest date, not as an unreadable text that would start it afresh.
    Restart();
    auto& again = Assets::Create<ScriptableTimer>();
    again.key = "Harvest";
    again.duration = 300;
    EXPECT_EQ(again.StartTime(), DateTime::MinValue());
    EXPECT_TRUE(again.IsFinished());
}

TEST_F(ScriptableTimerTest, ClearingForgetsTheStartAndSaysSo) {
    int cleared = 0;
    timer.Cleared.AddStatic([&] { ++cleared; });
    timer.StartTimer(false);
    PassSeconds(400);
    EXPECT_TRUE(timer.IsFinished());
    timer.Clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.Remaining(), 300);
}

}  // namespace
