#pragma once

#include "platform/vendors/Adivery.hpp"
#include "shop/ads/engines/AdEngine.hpp"

namespace DrelkAssets::Advertisement {

class AdiveryHelper {
public:
    static bool IsAdiverySupported() { return Adivery::Current().isSupported; }
    static void AddListener(AdiveryListener& listener) { Adivery::Current().AddListener(listener); }
    static void RemoveListener(AdiveryListener& listener) { Adivery::Current().RemoveListener(listener); }
};

/// The Adivery network, which keeps its placements loaded by itself and reports on all of them to one listener.
class AdiveryEngine : public AdEngine {
public:
    std::string appId;
    // Placement ids.
    std::string rewardedAdId;
    std::string interstitialAdId;

    bool IsEngineAllowed() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }

private:
    /// An ad on the screen. It owns the handlers that wait for its end.
    struct Showing : Referent {
        AdCallback onFinished;
    };

    void Initialize_Internal() override;
    void ShowRewardedAd_Internal(AdCallback onFinished) override;
    void ShowInterstitialAd_Internal(AdCallback onFinished) override;
    Routine PreloadRewardedAd() override { return Prepare(AdFormat::Rewarded); }
    Routine PreloadInterstitialAd() override { return Prepare(AdFormat::Interstitial); }

    const std::string& IdOf(AdFormat format) const;
    std::optional<Showing>& ShowingOf(AdFormat format);
    Routine Prepare(AdFormat format);
    void OnLoaded(AdFormat format, const std::string& placementId);
    void Show(AdFormat format, AdCallback onFinished);
    void ListenForEnd(AdFormat format, Showing& showing);
    void FinishIfOurs(AdFormat format, const std::string& placementId, bool result);

    AdiveryListener listener;
    std::optional<Showing> rewardedShowing_;
    std::optional<Showing> interstitialShowing_;
};

}  // namespace DrelkAssets::Advertisement
