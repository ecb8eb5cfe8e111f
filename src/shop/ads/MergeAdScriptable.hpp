#pragma once

#include "platform/scene/Assets.hpp"
#include "platform/text/LocalizedString.hpp"
#include "shop/ads/AdWatchedInfo.hpp"

class PlayerDataHolderScriptable;
class PlayMatch3HolderScriptable;
class RemoteHolder_Monetize;
struct PlayerLevelResult;

/// Decides whether a placement may offer an ad now, from the remote rules, the player's progress and the ads already
/// watched; and records each one that is watched.
class MergeAdScriptable : public Asset {
public:
    std::string saveKey = "MergeAdSo";
    Ref<RemoteHolder_Monetize> remoteHolderMonetize;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    LocalizedString rewardToastString;

    bool CanUseRewardedAds(AdEnum placement) const;
    bool CanUseInterstitialAd() const;
    void OnRewardedWatched(AdEnum placement);
    void OnInterstitialWatched(AdEnum placement);
    void SendRewardReceivedToast() const;

    int GetAdUnlockLevel(AdEnum placement) const;
    bool GetHideForPurchasers(AdEnum placement) const;
    bool HasLimitRewardedReached() const;
    bool HasCompletedInterstitialLevelGap() const;
    void InterstitialWaitingCounterAdd(const PlayerLevelResult& result);
    void InterstitialWaitingCounterReset();
    /// A limit of 0 or less is no limit.
    static bool IsLimitReached(int watchedCount, int limit) { return limit > 0 && watchedCount >= limit; }

    void HandleLoaded() override;

private:
    std::string RewardedKey() const { return saveKey + "RewardedWatchedInfo"; }
    std::string InterstitialKey() const { return saveKey + "InterstitialWatchedInfo"; }
    bool HasPaid() const;
    void ReportToBackend(AdEnum placement) const;

    // Since the last interstitial of this run.
    int _interstitialWaitingCounterLevelPlayed = 0;
    int _interstitialWaitingCounterLevelWon = 0;
};
