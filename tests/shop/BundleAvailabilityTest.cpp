/*
 * Pins down when a shop bundle may be shown and when its offer ends, for addons with a fixed
 * schedule and for windows that open on demand. Each test attaches an addon to a bundle, sets the
 * manual clock and calls CanShowNow with a player level. The order of calls matters for windows,
 * because the first successful question opens one and saves its start.
 */
#include "platform/core/Clock.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"
#include "support/GameTest.hpp"

namespace {

class BundleAvailabilityTest : public GameTest {
protected:
    static void SetJanuary(int day, int hour, int minute = 0) {
        ManualClock::Current().SetUtcNow(DateTime(2024, 1, day, hour, minute));
    }
};

}  // namespace

TEST_F(BundleAvailabilityTest, ARemoteOfferNamesItsScheduleAndGetsAUidForEachCycle) {
    // Defined before the JSON is read, so that the addon name in the text can be resolved to it.
    Assets::Define<ShopBundleAddon_Schedule>("Weekly", [](ShopBundleAddon_Schedule& weekly) {
        weekly.start = "2024-01-01 00:00";
        weekly.durationHour = 48;
        weekly.repeatCycleDays = 7;
    });
    // The addon name that matches nothing must neither break the parse nor keep the bundle from
    // showing. The resource gives no amount, which reads as 0.
    const auto received = FromJsonText<ShopResourceBundle>(
        R"({"uid":"summer","addons":["Unknown","Weekly"],"name":"Offer/Summer","resources":[{"type":2,"minutes":60}]})");
    // Goes through JSON a second time, so the checks below also cover what is written out, not
    // just what was received.
    const auto bundle = FromJsonText<ShopResourceBundle>(ToJsonText(received));
    EXPECT_EQ(bundle.name.term, "Offer/Summer");
    EXPECT_THAT(bundle.resources, testing::ElementsAre(ShopResourceClass{ShopEnum::Heart, 0, 60}));

    // Nine days after the start, 9 / 7 gives cycle 1, hence the suffix. That cycle began on 8
    // January and its 48 hours end at this very minute, which still counts as open; one minute
    // later it is closed.
    SetJanuary(10, 0);
    EXPECT_EQ(bundle.Uid(), "summer_1");
    EXPECT_EQ(bundle.EndTime(), DateTime(2024, 1, 10));
    EXPECT_TRUE(bundle.CanShowNow(6));
    EXPECT_FALSE(bundle.CanShowNow(5));
    SetJanuary(10, 0, 1);
    EXPECT_FALSE(bundle.CanShowNow(6));
}

TEST_F(BundleAvailabilityTest, AWindowOpensWhenFirstAskedAndReopensOnlyIfRepeatable) {
    auto& window = Assets::Create<ShopBundleAddon_AvailabilityWindow>();
    window.showLevel = 10;
    window.durationHour = 24;
    ShopResourceBundle bundle;
    bundle.uid = "starter";
    bundle.addons = {window};

    SetJanuary(1, 23);
    EXPECT_FALSE(bundle.CanShowNow(9));
    // A question refused for level must not start the window, or its hours would run out before
    // the player could see it.
    EXPECT_TRUE(SaveStore().Entries().empty());
    EXPECT_TRUE(bundle.CanShowNow(10));
    // Hours count from the start of the day, so a window first asked for at 23:00 ends at
    // midnight, one hour later.
    EXPECT_EQ(bundle.EndTime(), DateTime(2024, 1, 2));
    EXPECT_TRUE(savedOnDisk.contains("starterAvailabilityWindowIsStarted"));

    SetJanuary(2, 1);
    EXPECT_FALSE(bundle.CanShowNow(10));
    // The bundle refers to the shared asset, so this change reaches it at once. The new window
    // counts from 2 January 00:00 and ends a day later.
    window.isRepeatable = true;
    EXPECT_TRUE(bundle.CanShowNow(10));
    EXPECT_EQ(bundle.EndTime(), DateTime(2024, 1, 3));
}

TEST_F(BundleAvailabilityTest, BundlesThatShareAWindowEachKeepTheirOwnHours) {
    auto& window = Assets::Create<ShopBundleAddon_AvailabilityWindow>();
    window.durationHour = 24;
    // Makes the hours count from the moment of opening instead of from midnight.
    window.isStartFromOpen = true;
    ShopResourceBundle early;
    early.uid = "early";
    early.addons = {window};
    // Both bundles point to the same window and differ only in uid, so the start has to be saved
    // per uid. Otherwise late would inherit the 06:00 start.
    ShopResourceBundle late = early;
    late.uid = "late";

    SetJanuary(1, 6);
    EXPECT_TRUE(early.CanShowNow(1));
    SetJanuary(1, 18);
    EXPECT_TRUE(late.CanShowNow(1));

    EXPECT_EQ(early.EndTime(), DateTime(2024, 1, 2, 6));
    EXPECT_EQ(late.EndTime(), DateTime(2024, 1, 2, 18));
}

TEST_F(BundleAvailabilityTest, ASingleRunShowsFromItsStartToItsEndInclusiveAndABrokenScheduleNever) {
    struct Case {
        const char* start;
        int durationHour;
        int repeatCycleDays;
        bool activeBefore, activeAtStart, activeAtEnd, activeAfter;
        const char* uid;
    };
    for (const Case& c : {
             // A cycle of 0 or -3 days means a single run with the plain uid. A run of 0 hours
             // never shows, yet its 7-day cycle still adds the cycle number, giving spring_0.
             Case{"2024-01-01 00:00", 24, 0, false, true, true, false, "spring"},
             Case{"2024-01-01 00:00", 24, -3, false, true, true, false, "spring"},
             Case{"", 24, 0, false, false, false, false, "spring"},
             Case{"2024-01-01 00:00", 0, 7, false, false, false, false, "spring_0"},
         }) {
        SCOPED_TRACE(testing::Message() << "start '" << c.start << "' for " << c.durationHour << "h every "
                                        << c.repeatCycleDays << " days");
        auto& schedule = Assets::Create<ShopBundleAddon_Schedule>();
        schedule.start = c.start;
        schedule.durationHour = c.durationHour;
        schedule.repeatCycleDays = c.repeatCycleDays;
        ShopResourceBundle bundle;
        bundle.uid = "spring";
        bundle.addons = {schedule};
        // Moves the clock and leaves it there, so the cycle index and uid checked last belong to 2
        // January 00:01. The default level 6 is past the lock.
        const auto isShownAt = [&](DateTime when, int level = 6) {
            ManualClock::Current().SetUtcNow(when);
            return bundle.CanShowNow(level);
        };

        EXPECT_EQ(isShownAt(DateTime(2023, 12, 31, 23, 59)), c.activeBefore);
        EXPECT_EQ(isShownAt(DateTime(2024, 1, 1)), c.activeAtStart);
        // The lock level itself is still locked; a player has to be above it.
        EXPECT_FALSE(isShownAt(DateTime(2024, 1, 1), schedule.lockLevel));
        EXPECT_EQ(isShownAt(DateTime(2024, 1, 2)), c.activeAtEnd);
        EXPECT_EQ(isShownAt(DateTime(2024, 1, 2, 0, 1)), c.activeAfter);
        EXPECT_EQ(schedule.LoopIndex(), 0);
        EXPECT_EQ(bundle.Uid(), c.uid);
    }
}
