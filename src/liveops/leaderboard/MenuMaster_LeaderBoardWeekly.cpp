/*
 * Connects the weekly leaderboard's data to the home scene. On start it restores the ranking from
 * the saved reply, asks for a fresh one if that is due, and then decides whether the button shows.
 * Level results are passed on to the data object, and a reset of the week comes back as an event
 * that checks the button again. The button and the menu are created on first use.
 */
#include "liveops/leaderboard/MenuMaster_LeaderBoardWeekly.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "liveops/leaderboard/HUDButton_LeaderBoardWeekly.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "liveops/leaderboard/MergeMenu_LeaderBoardWeekly.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

// Subscribed before Init runs, because applying the saved reply there can already reset the week.
// Won levels are also passed on when Init leaves early and shows no button.
void MenuMaster_LeaderBoardWeekly::HandleCreated() {
    eventHolder->OnPlayerLevelResultUpdatedEvent.Add(*this, &MenuMaster_LeaderBoardWeekly::OnPlayerResult);
    weeklySo->OnResetWeekEvent.Add(*this, &MenuMaster_LeaderBoardWeekly::OnResetWeek);
}

void MenuMaster_LeaderBoardWeekly::HandleDisabled() {
    eventHolder->OnPlayerLevelResultUpdatedEvent.RemoveAll(*this);
    weeklySo->OnResetWeekEvent.RemoveAll(*this);
}

void MenuMaster_LeaderBoardWeekly::Init() {
    if (!remoteHolderSmallData->Value().canShowLeaderBoardWeekly || !weeklySo->IsShowLevel()) {
        return;
    }
    // The rows are not saved, only the reply they are built from, so after a launch they are
    // rebuilt from it.
    if (weeklySo->ParticipantDatas.empty()) {
        weeklySo->ApplyApiResponse(weeklySo->LastResponse());
    }
    weeklySo->OnRefreshCallApi();
    CheckShowHud();
}

void MenuMaster_LeaderBoardWeekly::CheckShowHud() {
    TryGetHud().Object().SetActive(weeklySo->CanShowHud());
}

HUDButton_LeaderBoardWeekly& MenuMaster_LeaderBoardWeekly::TryGetHud() {
    if (!_hudInstance) {
        // The button is created even if it is then hidden, and later calls reuse it.
        _hudInstance = hudTemplate->Create(
            *hudParent, [master = Ref<MenuMaster_LeaderBoardWeekly>(*this)] { master->OnClickHud(); });
    }
    return *_hudInstance;
}

MergeMenu_LeaderBoardWeekly& MenuMaster_LeaderBoardWeekly::TryGetMenu() {
    if (!_menuInstance) {
        _menuInstance = menuTemplate->Create(*menuParent);
    }
    return *_menuInstance;
}

// The level is checked before the connection, so a player below the unlock level is told the level
// even when offline.
void MenuMaster_LeaderBoardWeekly::OnClickHud() {
    if (!weeklySo->IsUnlockedLevel()) {
        ToastManager::TryShowToast(textHolder->unlockAtLevelToast, {{"LEVEL", std::to_string(weeklySo->unlockLevel)}});
    } else if (playerDataHolder->TimeTracker.OnlineTimeData().hasConnected) {
        TryGetMenu().MenuOpen();
    } else {
        ToastManager::TryShowToast(textHolder->noInternetToast);
    }
}

void MenuMaster_LeaderBoardWeekly::OnPlayerResult() {
    if (playerDataHolder->LastLevelResult) {
        weeklySo->OnPlayerResult(*playerDataHolder->LastLevelResult);
    }
}
