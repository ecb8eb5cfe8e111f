#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

class SaveIntTimerScriptable;

/// The rules of hearts: a level takes one and a win gives it back. No timer drives the refill; it is worked out from
/// the saved start of the current period whenever somebody asks, so hearts also refill while the game is closed.
class HeartCalculatorScriptable : public Asset {
public:
    /// The same counter that the wallet adds hearts to.
    Ref<SaveIntTimerScriptable> saveIntTimerHeart;
    int heartReloadMinutes = 30;
    /// Where the refill stops. Gifts and purchases go beyond it.
    int heartCountMaxReload = 5;
    int heartCountMaxFriendly = 15;
    Event<> OnAddHeartEvent;

    /// Whether a period of unlimited hearts is running.
    bool HasInfiniteTimer() const;
    bool HasHeart() const { return HasInfiniteTimer() || Count() > 0; }
    bool IsReloadMax() const { return Count() >= heartCountMaxReload; }
    bool IsReloadingHeart() const { return !IsReloadMax() && !HasInfiniteTimer(); }
    bool CanAddHeart_Friendly() const { return Count() < heartCountMaxFriendly; }

    bool TryUseHeart();
    void RemoveHeart();
    /// Gives back the heart of a won level, unless the hearts are full or unlimited.
    void RestoreHeart();
    void AddHeart();

    /// After a removal, starts the clock if the hearts were full; otherwise adds the hearts that are due.
    void RefreshReloadingHeartTimer(bool isRemovedHeart);
    /// Until the next heart; negative once that is due.
    TimeSpan GetReloadingHeartTimeSpan() const;
    /// Adds the hearts that are due first.
    std::string GetReloadTimerString(bool isClockVersion);
    std::string GetInfiniteTimerString() const;

    void TestRemoveHeart() { RemoveHeart(); }
    void TestAddHeart() { AddHeart(); }
    void TestIncreaseFinishReloadTime();

private:
    int Count() const;
    void SetCount(int count);
    DateTime ReloadStart() const;
    void SetReloadStart(DateTime start);
};
