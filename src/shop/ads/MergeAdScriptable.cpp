/*
 * Answers whether an ad may be offered now and records the ones watched. The checks combine remote
 * rules, the player's level and purchases, and two saved histories, one for rewarded ads and one
 * for interstitials. Each watch goes back into its history, so it weighs on the next check.
 * Interstitials also need enough levels played and won, counted in memory from the player's level
 * results.
 */
#include "shop/ads/MergeAdScriptable.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/backend/DataBaseClients.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"

namespace {

// Saves an empty history the first time, so the load that follows finds something under the key.
AdWatchedInfoTotal LoadHistory(const std::string& key) {
    if (!PrefJson::Exists(key)) {
        PrefJson::Save(AdWatchedInfoTotal(), key);
    }
    return PrefJson::Load<AdWatchedInfoTotal>(key);
}

int CountInLast(TimeSpan period, const AdWatchedInfoTotal& history) {
    return history.CountInPeriod(period, DateTime::UtcNow());
}

// Reloads, appends and saves the whole history, so nothing is cached between calls and the next
// check already sees this ad. The event reads like "AdWatched:RewardedPlayMenu".
void Record(const std::string& key, AdEnum placement) {
    AdWatchedInfoTotal history = LoadHistory(key);
    history.AddWatched(placement);
    PrefJson::Save(history, key);
    DrelkAssets::Analytics::AnalyticsManager::TrackDesignEvent(fmt::format("AdWatched:{0}", NameOf(placement)));
}

}  // namespace

void MergeAdScriptable::HandleLoaded() {
    playerDataHolder->OnUpdateLevelResult.Add(*this, &MergeAdScriptable::InterstitialWaitingCounterAdd);
}

bool MergeAdScriptable::CanUseRewardedAds(AdEnum placement) const {
    if (placement == AdEnum::None) {
        Log::Error("ERROR: adPlacement NOT recognizable {0}", NameOf(placement));
        return false;
    }
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    // The stricter unlock level wins: a placement set to level 10 under a minimum of 15 opens at
    // 15. The history is read last, only when the cheaper tests have passed.
    return rules.rewardedAdsEnabled &&
           playMatch3Holder->GetLevelNum() >= std::max(GetAdUnlockLevel(placement), rules.adsUnlockLevel_Minimum) &&
           !(GetHideForPurchasers(placement) && HasPaid()) && !HasLimitRewardedReached();
}

// Tests the switch, level, purchases and level gap first, then the saved histories. An
// interstitial must keep its distance from rewarded ads as well as from earlier interstitials.
bool MergeAdScriptable::CanUseInterstitialAd() const {
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    if (!rules.interstitialAdsEnabled || playMatch3Holder->GetLevelNum() < rules.adsUnlockLevel_Interstitial ||
        (rules.hideForPurchasers_Interstitial && HasPaid()) || !HasCompletedInterstitialLevelGap()) {
        return false;
    }
    // A single rewarded ad within the cooldown blocks the interstitial. With 0 minutes the period
    // is empty, nothing counts, and there is no cooldown.
    const auto cooldown = TimeSpan::FromMinutes(rules.interstitialCooldownAfterRewardedMinutes);
    if (CountInLast(cooldown, LoadHistory(RewardedKey())) > 0) {
        return false;
    }
    const AdWatchedInfoTotal history = LoadHistory(InterstitialKey());
    // The daily limit covers the last 24 hours, not a calendar day, so it frees up as each ad ages
    // out.
    return CountInLast(TimeSpan::FromMinutes(rules.interstitialMinimumIntervalMinutes), history) == 0 &&
           !IsLimitReached(CountInLast(TimeSpan::FromDays(1), history), rules.interstitialLimitPerDay);
}

int MergeAdScriptable::GetAdUnlockLevel(AdEnum placement) const {
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    switch (placement) {
        case AdEnum::RewardedPlayMenu:
            return rules.adsUnlockLevel_PlayMenu;
        case AdEnum::RewardedExtraMoves:
            return rules.adsUnlockLevel_ExtraMove;
        case AdEnum::RewardedHeartRefill:
            return rules.adsUnlockLevel_HeartFill;
        // Interstitials have their own level rule and are not looked up here; a placement without
        // a case logs an error and falls back to the general minimum.
        default:
            Log::Error("ERROR: ad unlock level NOT set");
            return rules.adsUnlockLevel_Minimum;
    }
}

bool MergeAdScriptable::GetHideForPurchasers(AdEnum placement) const {
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    switch (placement) {
        case AdEnum::RewardedPlayMenu:
            return rules.hideForPurchasers_PlayMenu;
        case AdEnum::RewardedExtraMoves:
            return rules.hideForPurchasers_ExtraMoves;
        case AdEnum::RewardedHeartRefill:
            return rules.hideForPurchasers_HeartRefill;
        default:
            Log::Error("ERROR: hide for purchasers NOT set {0}", NameOf(placement));
            // An unlisted placement is hidden from players who have paid, the cautious choice for
            // them; others are unaffected.
            return true;
    }
}

bool MergeAdScriptable::HasPaid() const {
    return playerDataHolder->PurchaseData.GetValue_purchaseCount() > 0;
}

// All rewarded placements share one history, so an ad for extra moves also counts towards the
// limit for hearts. Dates are cut to the minute: one watched at 12:00:50 is stored as 12:00 and
// leaves the five-minute window at 12:05:00. Histories hold at most `MaxInfo` entries, so a limit
// above 70 is never reached.
bool MergeAdScriptable::HasLimitRewardedReached() const {
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    const AdWatchedInfoTotal history = LoadHistory(RewardedKey());
    return IsLimitReached(CountInLast(TimeSpan::FromMinutes(5), history), rules.adLimit_5Min) ||
           IsLimitReached(CountInLast(TimeSpan::FromHours(1), history), rules.adLimit_Hour) ||
           IsLimitReached(CountInLast(TimeSpan::FromDays(1), history), rules.adLimit_Day);
}

// Both gaps must be met. With gaps of 3 played and 1 won, three losses are not enough and the ad
// waits for a win. The counters start at zero in each run, so the gap has to be met again after a
// restart.
bool MergeAdScriptable::HasCompletedInterstitialLevelGap() const {
    const MonetizeConfig& rules = remoteHolderMonetize->Value();
    return _interstitialWaitingCounterLevelPlayed >= rules.interstitialLevelGapPlayed &&
           _interstitialWaitingCounterLevelWon >= rules.interstitialLevelGapWin;
}

void MergeAdScriptable::InterstitialWaitingCounterAdd(const PlayerLevelResult& result) {
    ++_interstitialWaitingCounterLevelPlayed;
    _interstitialWaitingCounterLevelWon += result.isWin ? 1 : 0;
}

void MergeAdScriptable::InterstitialWaitingCounterReset() {
    _interstitialWaitingCounterLevelPlayed = 0;
    _interstitialWaitingCounterLevelWon = 0;
}

void MergeAdScriptable::OnRewardedWatched(AdEnum placement) {
    playerDataHolder->AdData.IncreaseRewardedCount();
    Record(RewardedKey(), placement);
    ReportToBackend(placement);
}

// The count goes up before the report, which sends the new totals. Resetting the counters restarts
// the level gap; a rewarded ad leaves them alone and holds interstitials back through the cooldown
// instead.
void MergeAdScriptable::OnInterstitialWatched(AdEnum placement) {
    playerDataHolder->AdData.IncreaseInterstitialCount();
    Record(InterstitialKey(), placement);
    InterstitialWaitingCounterReset();
    ReportToBackend(placement);
}

// Sends both running totals whichever format was watched, for example
// "rewardedCount.4_interstitialCount.2". Without a backend instance the report is dropped, not
// queued.
void MergeAdScriptable::ReportToBackend(AdEnum placement) const {
    if (DataBaseMaster::Instance) {
        const PlayerData_Ad& counts = playerDataHolder->AdData;
        DataBaseMaster::Instance->globalEventApi->SentToEndpoint(
            {NameOf(placement), fmt::format("rewardedCount.{0}_interstitialCount.{1}", counts.AdRewardedCount.Value(),
                                            counts.AdInterstitialCount.Value())});
    }
}

void MergeAdScriptable::SendRewardReceivedToast() const {
    ToastManager::TryShowToast(rewardToastString);
}
