/*
 * Answers whether a bundle is on offer now, by two kinds of rule. The schedule stores nothing and
 * works out its current run from the clock and its settings. The availability window keeps a
 * started flag and a timer in the preferences under its present uid, so that uid must be set
 * before any call that reads or opens it.
 */
#include "shop/bundles/ShopBundleAddon.hpp"

#include "framework/prefs/PrefBool.hpp"
#include "framework/utilities/GlobalMethodHelper.hpp"

#include <fmt/core.h>

int ShopBundleAddon_Schedule::LoopIndex() const {
    // Whole cycles since the first start, with the fraction cut off: with a cycle of 7 days, 16.5
    // days after the start give 2, and StartTime then adds 14 days.
    return Repeats() ? Math::TruncateToInt((DateTime::UtcNow() - BasicStartTime()).TotalDays() / repeatCycleDays) : 0;
}

DateTime ShopBundleAddon_Schedule::BasicStartTime() const {
    return GlobalMethodHelper::GetDateTimeFromString(start);
}

DateTime ShopBundleAddon_Schedule::StartTime() const {
    return BasicStartTime().AddDays(LoopIndex() * repeatCycleDays);
}

bool ShopBundleAddon_Schedule::IsActiveNowUtc() const {
    const DateTime now = DateTime::UtcNow();
    if (now < BasicStartTime() || (Repeats() && durationHour <= 0)) {
        return false;
    }
    return StartTime() <= now && now <= EndTime();
}

std::string ShopBundleAddon_Schedule::Summary() const {
    return fmt::format("ShopBundleAddon_Schedule  start.{}  durationHour.{} lockLevel.{}",
                       start.empty() ? "empty" : start, durationHour, lockLevel);
}

PrefBool& ShopBundleAddon_AvailabilityWindow::IsStarted() const {
    return PrefBool::Get(SaveKey() + "IsStarted", false);
}

PrefTimeEvent& ShopBundleAddon_AvailabilityWindow::TimeEvent() {
    // The timer is built on the first request for a uid and reused afterwards, so a later change
    // to the duration does not alter an existing entry.
    return timeEventOfUid_.try_emplace(uid, SaveKey() + "TimeEvent", durationHour, isStartFromOpen).first->second;
}

bool ShopBundleAddon_AvailabilityWindow::IsActive() {
    return IsStarted().Value() && TimeEvent().HasTime();
}

bool ShopBundleAddon_AvailabilityWindow::TryActivate(int currentLevel) {
    if (currentLevel < showLevel) {
        return false;
    }
    // A window that was never started has not run out, so it may open even when it is not
    // repeatable.
    const bool hasRunOut = IsStarted().Value() && !TimeEvent().HasTime();
    if (hasRunOut && !isRepeatable) {
        return false;
    }
    // In this order, the flush of the new end takes the flag along.
    IsStarted().SetValue(true);
    TimeEvent().SetTimeAgain();
    return true;
}

std::string ShopBundleAddon_AvailabilityWindow::Summary() const {
    return fmt::format("ShopBundleAddon_AvailabilityWindow lv>={} dur:{}h repeat:{} startOnOpen:{}", showLevel,
                       durationHour, isRepeatable ? "True" : "False", isStartFromOpen ? "True" : "False");
}
