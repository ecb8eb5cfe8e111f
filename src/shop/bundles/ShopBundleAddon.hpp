#pragma once

#include "framework/prefs/PrefTimeEvent.hpp"
#include "platform/scene/Assets.hpp"

#include <map>

class PrefBool;

/// A rule for when a bundle is on offer.
class ShopBundleAddon : public Asset {
public:
    std::string note;

    /// One line for whoever authors the shop.
    virtual std::string Summary() const = 0;
};

/// The same hours for every player: once, or again every so many days. All times are UTC.
class ShopBundleAddon_Schedule : public ShopBundleAddon {
public:
    /// "yyyy-MM-dd HH:mm"
    std::string start;
    int durationHour = 0;
    /// The bundle shows only above this level.
    int lockLevel = 5;
    /// 0 or less for a single run.
    int repeatCycleDays = 0;

    bool Repeats() const { return repeatCycleDays > 0; }
    /// The number of the present cycle, from 0.
    int LoopIndex() const;
    DateTime BasicStartTime() const;
    DateTime BasicEndTime() const { return BasicStartTime().AddHours(durationHour); }
    /// Of the present cycle.
    DateTime StartTime() const;
    DateTime EndTime() const { return StartTime().AddHours(durationHour); }

    bool IsActiveNowUtc() const;
    bool CanShowNow(int currentLevel) const { return lockLevel < currentLevel && IsActiveNowUtc(); }
    std::string Summary() const override;
};

/// Some hours of each player's own, which begin when the offer is first asked about at a high enough level.
class ShopBundleAddon_AvailabilityWindow : public ShopBundleAddon {
public:
    /// The bundle that it serves; the bundle sets it before each use.
    std::string uid;
    int showLevel = 0;
    int durationHour = 0;
    bool isRepeatable = false;
    /// Whether the hours count from the opening, rather than from that day's 00:00 UTC.
    bool isStartFromOpen = false;

    std::string SaveKey() const { return uid + "AvailabilityWindow"; }
    PrefBool& IsStarted() const;
    /// That of the bundle which it serves at present.
    PrefTimeEvent& TimeEvent();
    DateTime EndTime() { return TimeEvent().FinishTimeUtc(); }

    bool IsActive();
    bool TryActivate(int currentLevel);
    /// Asking opens the window.
    bool CanShowNow(int currentLevel) { return IsActive() || TryActivate(currentLevel); }
    std::string Summary() const override;

private:
    std::map<std::string, PrefTimeEvent> timeEventOfUid_;
};
