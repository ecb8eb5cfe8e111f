/*
 * Fills the manager's schedule each time its Scheduling event is raised. The preset handler works
 * out a reference time today, moves the texts on if the day has changed, then sends each entry
 * that is neither past nor too close. The offset and its date are saved under fixed keys, so all
 * presets share them and the first to run on a new day moves the texts for all.
 */
#include "framework/notifications/NotificationScheduler.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "framework/utilities/DateTimeHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/text/Localization.hpp"

namespace DrelkAssets::Notification {
namespace {

constexpr const char* kOffsetKey = "NotificationOffset";
constexpr const char* kOffsetDateKey = "NotificationOffsetDate";

}  // namespace

void NotificationScheduler::HandleCreated() {
    manager = Object().Get<NotificationManager>();
    manager->Scheduling.Add(*this, &NotificationScheduler::SchedulingEventHandler);
}

void NotificationScheduler::HandleDestroyed() {
    // The manager may have been destroyed first.
    if (manager) {
        manager->Scheduling.Remove(*this, &NotificationScheduler::SchedulingEventHandler);
    }
}

std::string NotificationScheduler_Preset::NotificationData::Title() const {
    return Localization::RawText(title.term);
}

std::string NotificationScheduler_Preset::NotificationData::Body() const {
    return Localization::RawText(body.term);
}

void NotificationScheduler_Preset::SchedulingEventHandler() {
    const DateTime now = DateTime::Now();
    // At 14:25, with reference hour 9 and 10 drawn, this adds -5 hours and -15 minutes, giving
    // 9:10.
    const DateTime reference =
        now.AddHours(referenceHour - now.Hour()).AddMinutes(Random::Range(0, maxRandomDelay + 1) - now.Minute());
    MoveTextsOnOnceADay();
    const auto contentOffset = static_cast<std::size_t>(ContentOffset());

    for (std::size_t i = 0; i < notifications.size(); ++i) {
        // Only the texts rotate; the delay stays with its slot. With three entries and an offset
        // of 4, slot 0 shows the texts of entry 1.
        const NotificationData& content = notifications[(i + contentOffset) % notifications.size()];
        const DateTime fireTime = reference.AddHours(notifications[i].Delay());
        // With 3 silence hours, a reminder 26 hours ahead counts as 2 and is dropped, while one 28
        // hours ahead counts as 4 and is sent.
        if (fireTime > now && (fireTime - now).Hours() >= silenceHours) {
            manager->ScheduleNotification(content.Title(), content.Body(), fireTime);
        }
    }
}

int NotificationScheduler_Preset::ContentOffset() {
    return PrefInt::Get(kOffsetKey).Value();
}

DateTime NotificationScheduler_Preset::LastOffsetDate() {
    return Utilities::DateTimeHelper::Get(kOffsetDateKey, DateTime::Today());
}

void NotificationScheduler_Preset::MoveTextsOnOnceADay() {
    const DateTime today = DateTime::Today();
    // One step is made however many days have passed, and none on the very first run.
    if (LastOffsetDate() != today) {
        PrefInt::Get(kOffsetKey).SetValue(ContentOffset() + 1);
    }
    Utilities::DateTimeHelper::Set(kOffsetDateKey, today);
    Log::Info("LastOffsetDate: {}, offset: {}", today.ToString(), ContentOffset());
}

}  // namespace DrelkAssets::Notification
