/*
 * Checks when reminders are scheduled, which text each one carries and when they are cancelled,
 * against a manual clock and the device's notification centre. Pausing the runtime stands for
 * leaving the game and schedules the reminders; resuming cancels them. Most tests build one holder
 * with a manager and a preset, then compare the pending list as text.
 */
#include "framework/notifications/NotificationScheduler.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/NotificationCenter.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/text/Localization.hpp"
#include "support/GameTest.hpp"

using namespace DrelkAssets::Notification;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NotificationTest : public GameTest {
protected:
    /// Reminders A, B and C, so many hours after 19:00.
    NotificationScheduler_Preset& AddReminders(std::array<int, 3> delays) {
        // Each term translates to its own name, so a pending title shows directly which text was
        // chosen.
        for (const char* name : {"A", "B", "C"}) {
            Localization::DefineTerm(Localization::kPersian, name, name);
        }
        SceneObject& holder = SceneObject::Build("Notifications", nullptr, [&](SceneObject& root) {
            root.Add<NotificationManager>();
            preset = root.Add<NotificationScheduler_Preset>();
            preset->referenceHour = 19;
            preset->notifications = {{"A", "A", delays[0]}, {"B", "B", delays[1]}, {"C", "C", delays[2]}};
        });
        StepFrames();
        return holder.Get<NotificationScheduler_Preset>();
    }

    // Formats a reminder as title, day and local time, for example "A 02 19:00".
    static std::vector<std::string> Pending() {
        std::vector<std::string> pending;
        for (const LocalNotification& reminder : NotificationCenter::Current().Pending()) {
            pending.push_back(reminder.title + reminder.fireTime.ToString(" dd HH:mm"));
        }
        return pending;
    }

    /// What is pending while the player is away, having left at that local time in March.
    std::vector<std::string> LeaveAt(int day, int hour, int minute = 0) {
        ManualClock& clock = ManualClock::Current();
        clock.zone.utcOffset = TimeSpan(3, 30, 0);
        // The hour is local, so the offset is taken away: 10:00 becomes 06:30 UTC.
        clock.SetUtcNow(DateTime(2030, 3, day, hour, minute) - clock.zone.utcOffset);
        runtime->SetPaused(true);
        const auto pending = Pending();
        runtime->SetPaused(false);
        // Coming back must clear everything, or a reminder would reach a player who is already in
        // the game.
        EXPECT_THAT(Pending(), IsEmpty());
        return pending;
    }

    Ref<NotificationScheduler_Preset> preset;
};

}  // namespace

TEST_F(NotificationTest, TextsMoveOnOnceALocalDayWhileTheirTimesStay) {
    AddReminders({24, 48, 72});

    EXPECT_THAT(LeaveAt(1, 10), ElementsAre("A 02 19:00", "B 03 19:00", "C 04 19:00"));
    EXPECT_THAT(LeaveAt(1, 23), ElementsAre("A 02 19:00", "B 03 19:00", "C 04 19:00"));
    // At 01:00 local time it is still 21:30 UTC on the day before, so the texts move on by the
    // local date. B now takes the first slot and A the last, while the delays of 24, 48 and 72
    // hours stay with the slots.
    EXPECT_THAT(LeaveAt(2, 1), ElementsAre("B 03 19:00", "C 04 19:00", "A 05 19:00"));
}

TEST_F(NotificationTest, SkipsRemindersInThePastAndInTheSilentHours) {
    auto& reminders = AddReminders({0, 24, 30});
    // A was due at 19:00, half an hour before leaving, and is skipped. C comes 30 hours after
    // 19:00, which is 01:00 two dates later.
    EXPECT_THAT(LeaveAt(1, 19, 30), ElementsAre("B 02 19:00", "C 03 01:00"));

    // Leaving at 18:00, A would fire one hour later and B 25 hours later. Both fall at 19:00,
    // close to the hour of leaving, so B is dropped too although it is more than a day away.
    reminders.silenceHours = 2;
    EXPECT_THAT(LeaveAt(1, 18), ElementsAre("C 03 01:00"));
}

TEST_F(NotificationTest, ASecondManagerRemovesItselfWithoutTouchingTheReminders) {
    AddReminders({24, 48, 72});
    NotificationManager::Instance->ScheduleNotifications();

    // The Ref turns false once its object is destroyed, which is how the test sees that the second
    // manager removed itself.
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->Add<NotificationManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(Pending().size(), 3);
}

TEST_F(NotificationTest, QuittingLeavesOneSetOfReminders) {
    DataFolder scratch;
    InstallStorageAndNetwork(scratch.Path());
    AddReminders({24, 48, 72});
    // Quitting may schedule more than once, so only the journal after the last cancellation
    // counts.
    Restart();

    const std::string journal = *ReadWholeFile(scratch.Path() / "journal.jsonl");
    const std::string sinceLastCancel = journal.substr(journal.rfind("cancel-all"));
    // The text starts inside the cancellation line, so its own line end plus one for each of the
    // three reminders makes four.
    EXPECT_EQ(std::ranges::count(sinceLastCancel, '\n'), 4);
    EXPECT_THAT(sinceLastCancel, testing::HasSubstr(R"("title":"C")"));
}

TEST_F(NotificationTest, ATestBuildCountsHoursAsSecondsAndKeepsWhatOpenedTheGame) {
    // Must be set before the manager is created, because it picks up the launch data at startup.
    NotificationCenter::Current().launchIntentData = "chest";
    AddReminders({24, 48, 72});
    EXPECT_EQ(NotificationManager::LastNotificationData(), "chest");

    NotificationManager& manager = *NotificationManager::Instance;
    manager.testMode = true;
    const DateTime now = DateTime::Now();
    // In test mode 24 hours and 59 minutes become 24 seconds.
    manager.ScheduleNotification("Soon", "", now + TimeSpan(24, 59, 0));
    ASSERT_EQ(NotificationCenter::Current().Pending().size(), 1);
    const LocalNotification& reminder = NotificationCenter::Current().Pending().front();
    EXPECT_EQ(reminder.fireTime, now.AddSeconds(24)) << "the part of an hour is dropped";
    EXPECT_EQ(reminder.intentData, std::nullopt);
}
