/*
 * Brings up the rating menu on request or after a level result, and keeps the two saved numbers
 * that decide whether to do so unasked. The menu reports back through events: its opening stores
 * the current level, its rating stores the stars. CanOpenOnMergeStart reads both on the next level
 * result, so an opening moves the next prompt on to a later level.
 */
#include "home/rating/MenuMaster_RateUs.hpp"

#include "home/rating/MergeMenu_RateUs.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"

namespace {

constexpr int kDefaultFirstLevel = 10;
constexpr int kNever = 50000;

}  // namespace

void MenuMaster_RateUsHelper::HandleEnabled() {
    eventHolder->OnMenuOpenRateUsEvent.Add(*this, &MenuMaster_RateUsHelper::RateUsOpened);
    eventHolder->OnRateUsDoneStarEvent.Add(*this, &MenuMaster_RateUsHelper::RateUsDoneStar);
}

void MenuMaster_RateUsHelper::HandleDisabled() {
    eventHolder->OnMenuOpenRateUsEvent.RemoveAll(*this);
    eventHolder->OnRateUsDoneStarEvent.RemoveAll(*this);
}

const std::vector<int>& MenuMaster_RateUsHelper::autoOpenLevels() const {
    return remoteHolderSmallData->Value().rateUS.autoOpenLevels;
}

bool MenuMaster_RateUsHelper::CanOpenOnMergeStart() const {
    const int level = playMatch3Holder->GetLevelNum();
    const int firstLevel = autoOpenLevels().empty() ? kDefaultFirstLevel : autoOpenLevels().front();
    return level >= firstLevel && level >= FindAutoOpenLevel() && saveInt_RateUsDoneStarCount->intValue() <= 0;
}

// Expects the levels in ascending order. With 10, 20 and 30 listed and 0 saved, a player at level
// 25 is asked because of 10; 25 is then saved, so 30 comes next and 20 is skipped.
int MenuMaster_RateUsHelper::FindAutoOpenLevel() const {
    for (const int level : autoOpenLevels()) {
        if (level > saveInt_RateUsAutoOpenedLevel->intValue()) {
            return level;
        }
    }
    // Also the answer for an empty list, which keeps the menu from coming up by itself below this
    // level.
    return kNever;
}

// An opening on request counts as well and moves the next prompt.
void MenuMaster_RateUsHelper::RateUsOpened() {
    saveInt_RateUsAutoOpenedLevel->SetIntValue(playMatch3Holder->GetLevelNum());
}

void MenuMaster_RateUsHelper::RateUsDoneStar(int stars) {
    Log::Info("RareUs DonStar {}", stars);
    saveInt_RateUsDoneStarCount->SetIntValue(stars);
}

void MenuMaster_RateUs::HandleCreated() {
    Log::Error(">>> DevERROR: Fix. add AppStore link to RateUs");
}

void MenuMaster_RateUs::HandleEnabled() {
    eventHolder->CallMenuOpenRateUsEvent.Add(*this, &MenuMaster_RateUs::CallOpenMenu);
    eventHolder->OnPlayerLevelResultUpdatedEvent.Add(*this, &MenuMaster_RateUs::AutoOpen);
}

void MenuMaster_RateUs::HandleDisabled() {
    eventHolder->CallMenuOpenRateUsEvent.RemoveAll(*this);
    eventHolder->OnPlayerLevelResultUpdatedEvent.RemoveAll(*this);
}

void MenuMaster_RateUs::CallOpenMenu() {
    // Made on first use and then kept for later openings.
    if (!currentMenuPref) {
        currentMenuPref = Instantiate(*menuPref, menuParent.Get());
    }
    currentMenuPref->MenuOpen();
}

void MenuMaster_RateUs::AutoOpen() {
    if (rateUsHelper->CanOpenOnMergeStart()) {
        CallOpenMenu();
    }
}
