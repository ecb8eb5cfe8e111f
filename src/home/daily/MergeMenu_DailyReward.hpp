#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/scene/Component.hpp"

class Button;
class DailyRewardHolderScriptable;
class MergeEventHolderSciptable;
class MergeMenu_DailyRewardSlotDay;
class PlayMatch3HolderScriptable;
class ResourceHolderScriptable;

/// A week of rewards, of which today's can be claimed. It closes by itself a moment after that.
class MergeMenu_DailyReward : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<DailyRewardHolderScriptable> dailyRewardHolder;
    std::vector<Ref<MergeMenu_DailyRewardSlotDay>> dailyRewardSlotList;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    /// Once each UTC day, from level 3 on. The template can be asked too.
    bool CanShow() const;
    void Initialize();
    void MainAction();
    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }

    void HandleEnabled() override { _isClaimDone = false; }

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;

    bool _isClaimDone = false;
};

/// Offers the daily reward when the home scene opens.
class MenuMaster_DailyReward : public Component {
public:
    Ref<SceneObject> menuParent;
    Ref<MergeMenu_DailyReward> menuPref;

    void CallOpenMenu();
    void CallAgainToOpen() { CallOpenMenu(); }

    void HandleStarted() override { CallOpenMenu(); }

private:
    Ref<MergeMenu_DailyReward> currentMenuPref;
};
