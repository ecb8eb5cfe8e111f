/*
 * Exercises stored preferences through caching, delayed saving, damaged entries, countdowns and a
 * restart. The tests write through preference handles or straight into SaveStore(), then compare
 * what is read back with savedOnDisk, which changes later than the values themselves. Time-based
 * cases move ManualClock by hand and read the remaining time again.
 */
#include "framework/prefs/PrefBool.hpp"
#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "framework/prefs/PrefTimeEvent.hpp"
#include "platform/core/Clock.hpp"
#include "support/GameTest.hpp"

namespace {

using PrefsTest = GameTest;

struct Basket {
    int oranges = 4;

    JSON_RECORD(oranges)
};

}  // namespace

TEST_F(PrefsTest, SingleValuesShareAHandleAndWaitForTheNextFlush) {
    PrefInt& count = PrefInt::Get("count", 5);
    EXPECT_EQ(PrefInt::Get("count", 7).Value(), 5);
    // The default of 5 was never stored, so a handle made after the cache is emptied takes its own
    // default of 7.
    PrefInt::ClearCache();
    EXPECT_EQ(PrefInt::Get("count", 7).Value(), 7);

    count.SetValue(2);
    StepFrames();
    // A stored 2 does not read as true, even with a default of true.
    EXPECT_FALSE(PrefBool::Get("count", true).Value());
    EXPECT_TRUE(savedOnDisk.empty());

    runtime->SetPaused(true);
    EXPECT_EQ(savedOnDisk, (StoreEntries{{"count", 2}}));
}

TEST_F(PrefsTest, DamagedEntriesReadAsNewAreLoggedAndStay) {
    CaptureLog();
    SaveStore().SetString("basket", R"({"oranges":)");
    SaveStore().SetString("SaveTimeRipe", "tomorrow");

    EXPECT_EQ(PrefJson::Load<Basket>("basket").oranges, 4);
    // Unlike a missing entry, damaged text is not replaced by a fresh countdown.
    EXPECT_FALSE(PrefTime::Get("Ripe", true, TimeSpan::FromHours(1)).IsCountingDown());
    EXPECT_EQ(SaveStore().GetString("SaveTimeRipe"), "tomorrow");
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("basket"), testing::HasSubstr("SaveTimeRipe")));
}

TEST_F(PrefsTest, ACountdownIsCreatedByItsFirstReadAndExtendedFromTheLaterOfItsEndAndNow) {
    PrefTime& ripe = PrefTime::Get("Ripe", true, TimeSpan::FromMinutes(5));
    EXPECT_TRUE(ripe.IsCountingDown());
    EXPECT_TRUE(savedOnDisk.contains("SaveTimeRipe"));

    ripe.AddMinutes(10);
    EXPECT_EQ(ripe.Remaining().TotalMinutes(), 15);
    ManualClock::Current().Advance(TimeSpan::FromHours(1));
    // The first end passed 45 minutes ago, so the ten minutes count from now instead of leaving
    // -35.
    ripe.AddMinutes(10);
    EXPECT_EQ(ripe.Remaining().TotalMinutes(), 10);
    ripe.Clear();
    EXPECT_EQ(ripe.Remaining().TotalMinutes(), 5);
}

TEST_F(PrefsTest, AWindowFromMidnightEndsWithTheUtcDayAndSurvivesARestart) {
    ManualClock::Current().SetUtcNow(DateTime(2030, 1, 1, 23, 30));
    PrefTimeEvent("Fair", 24, false).SetTimeAgain();

    Restart();
    const PrefTimeEvent fair("Fair", 24, false);
    EXPECT_EQ(fair.Remaining().TotalMinutes(), 30);
    ManualClock::Current().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(fair.Remaining().TotalMinutes(), -30);
    EXPECT_FALSE(fair.HasTime());
}
