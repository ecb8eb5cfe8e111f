#pragma once

#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class MergeMenu_RateUs;
class PlayMatch3HolderScriptable;
class PlayerDataHolderScriptable;
class RemoteHolder_SmallData;
class SaveIntScriptable;

/// Decides when to ask for a rating unprompted: once for each of the remotely chosen levels, and never after a rating.
class MenuMaster_RateUsHelper : public Component {
public:
    /// The level at which the menu last opened.
    Ref<SaveIntScriptable> saveInt_RateUsAutoOpenedLevel;
    /// 0 until the player has rated.
    Ref<SaveIntScriptable> saveInt_RateUsDoneStarCount;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<RemoteHolder_SmallData> remoteHolderSmallData;
    Ref<PlayerDataHolderScriptable> playerDataHolder;

    const std::vector<int>& autoOpenLevels() const;
    bool CanOpenOnMergeStart() const;
    /// The next level at which to ask.
    int FindAutoOpenLevel() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RateUsOpened();
    void RateUsDoneStar(int stars);
};

/// Opens the rate-us menu on request, and after a level when it is time to ask.
class MenuMaster_RateUs : public Component {
public:
    Ref<SceneObject> menuParent;
    Ref<MergeMenu_RateUs> menuPref;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MenuMaster_RateUsHelper> rateUsHelper;

    void CallOpenMenu();
    void AutoOpen();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<MergeMenu_RateUs> currentMenuPref;
};
