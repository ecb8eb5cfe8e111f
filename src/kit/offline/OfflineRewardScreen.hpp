#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/RunState.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace Kit {

class GameUIPanel;
class OfflineReward;
class OfflineRewardData;
class OfflineRewardScreenImpl;

/// Offers what the player earned while away, once a run: when it starts it reckons the time away from the time
/// keeper, and shows its screen if that was long enough for some reward. A claim pays every reward once.
class OfflineRewardScreen final : public Component {
public:
    Event<> ScreenShowing;
    Event<> RewardApplying;
    Event<> RewardApplied;

    Ref<OfflineRewardData> rewardData;
    bool tryShowOnStart = true;
    /// On the same object, found when created.
    Ref<OfflineRewardScreenImpl> screenImpl;

    /// Spent by the first try of a run, even one that finds nothing to give.
    static inline RunState<bool> hasShown;
    bool hasApplied = false;

    /// Both reckoned when it starts.
    TimeSpan OfflineDuration() const { return offlineDuration_; }
    /// From 0 to 1: the share of the longest paid time away.
    float OfflineRatio() const { return offlineRatio_; }
    const std::vector<Ref<OfflineReward>>& Rewards() const;

    /// Away for long enough, and owed something.
    bool HasReward() const;
    /// Shows the screen, unless this run has tried already or there is nothing to give.
    bool TryShow();
    void TryShow_Void() { TryShow(); }
    /// Pays every reward in order, unless this show has paid already.
    void ApplyReward();
    /// The same, with a pause of so many seconds after each reward.
    void ApplyReward(float delay);
    void Hide();
    TimeSpan GetMaxDuration() const;

private:
    void HandleCreated() override;
    void HandleStarted() override;

    Routine ApplyRewardOverTime(float delay);

    TimeSpan offlineDuration_;
    float offlineRatio_ = 0;
};

/// How the offline reward's screen shows and hides.
class OfflineRewardScreenImpl : public Component {
public:
    /// On the same object, found when created.
    Ref<OfflineRewardScreen> rewardScreen;

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void HandleCreated() override;
};

/// Shows the offline reward through the panel on the same object.
class OfflineRewardScreenImpl_GameUIPanel final : public OfflineRewardScreenImpl {
public:
    /// Found when created.
    Ref<GameUIPanel> uiPanel;

    void Show() override;
    void Hide() override;

protected:
    void HandleCreated() override;
};

}  // namespace Kit
