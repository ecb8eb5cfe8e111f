/*
 * Lets the code refer to ad networks that are not served, by giving them an engine that reports
 * itself as not allowed and supports neither format. The network classes add nothing but id fields
 * to that shared behaviour, so their settings still have a typed place to live.
 */
#pragma once

#include "framework/utilities/PlatformBasedValue.hpp"
#include "shop/ads/engines/AdEngine.hpp"

namespace DrelkAssets::Advertisement {

/// An engine that never serves, and so is never initialised or chosen.
class NoopEngine : public AdEngine {
public:
    bool IsEngineAllowed() const override { return false; }
    bool IsRewardedAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return false; }

private:
    void Initialize_Internal() override {}
    // Nothing is shown, yet the callback must still run, or a caller waiting for the outcome would
    // wait for ever. False tells it that no ad was finished.
    void ShowRewardedAd_Internal(AdCallback onFinished) override { onFinished(false); }
    void ShowInterstitialAd_Internal(AdCallback onFinished) override { onFinished(false); }
    Routine PreloadRewardedAd() override { return {}; }
    Routine PreloadInterstitialAd() override { return {}; }
};

// Networks that this game does not serve. They only keep their ids.

class AdMobEngine : public NoopEngine {
public:
    PlatformBasedValue::PlatformBasedString rewardedAdId;
    PlatformBasedValue::PlatformBasedString interstitialAdId;
};

class AppLovinEngine : public NoopEngine {
public:
    PlatformBasedValue::PlatformBasedString rewardedAdId;
    PlatformBasedValue::PlatformBasedString interstitialAdId;
};

class PlatformAdsEngine : public NoopEngine {
public:
    PlatformBasedValue::PlatformBasedString gameId;
    PlatformBasedValue::PlatformBasedString rewardedAdId;
    PlatformBasedValue::PlatformBasedString interstitialAdId;
};

}  // namespace DrelkAssets::Advertisement
