#pragma once

#include "platform/vendors/Tapsell.hpp"
#include "shop/ads/engines/AdEngine.hpp"

namespace DrelkAssets::Advertisement {

/// The Tapsell network, where every ad has to be requested anew.
class TapsellEngine : public AdEngine {
public:
    std::string key;
    // Zone ids.
    std::string rewardedAdId;
    std::string interstitialAdId;

    bool IsEngineAllowed() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }

private:
    void Initialize_Internal() override;
    void ShowRewardedAd_Internal(AdCallback onFinished) override;
    void ShowInterstitialAd_Internal(AdCallback onFinished) override;
    Routine PreloadRewardedAd() override;
    Routine PreloadInterstitialAd() override;

    Routine KeepLoaded(AdFormat format, const std::string& zoneId, std::string& responseId);
    void Finish(AdFormat format, const AdCallback& onFinished, bool result);
    Tapsell::ErrorCallback OnShowError(AdFormat format, AdCallback onFinished);

    // Of the ads that were loaded last.
    std::string rewardedAdResponseId;
    std::string interstitialAdResponseId;
};

}  // namespace DrelkAssets::Advertisement
