/*
 * Keeps one saved counter for each of two kinds of advert and raises it by one through
 * AddToSavedCount.
 */
#pragma once

#include "framework/prefs/PrefInt.hpp"
#include "services/saved/SavedCount.hpp"

/// How many adverts of each kind the player has watched.
class PlayerData_Ad {
public:
    // Changing this key would leave the saved count behind and start again from 0.
    PrefInt& AdRewardedCount = PrefInt::Get("PlayerDataAd_WatchedCount", 0);
    PrefInt& AdInterstitialCount = PrefInt::Get("PlayerDataAd_InterstitialCount", 0);

    void IncreaseRewardedCount() { AdRewardedCount.SetValue(AddToSavedCount(AdRewardedCount.Value(), 1)); }
    void IncreaseInterstitialCount() { AdInterstitialCount.SetValue(AddToSavedCount(AdInterstitialCount.Value(), 1)); }
};
