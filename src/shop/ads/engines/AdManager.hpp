#pragma once

#include "platform/scene/Component.hpp"
#include "shop/ads/engines/AdEngine.hpp"

namespace DrelkAssets::Advertisement {

/// Starts every ad engine once a run, and hands each request to the first one that has an ad ready.
class AdManager : public Component {
public:
    static inline StaticEvent<> RewardedAdLoaded;
    static inline StaticEvent<> InterstitialAdLoaded;
    static inline StaticEvent<> BannerAdLoaded;
    static inline StaticEvent<bool> RewardedAdFinished;
    static inline StaticEvent<bool> InterstitialAdFinished;
    // Never raised: no engine serves banners.
    static inline StaticEvent<> BannerAdShown;
    static inline StaticEvent<> BannerAdHidden;

    /// The load hook that makes the manager.
    static void Initialize() { Instance(); }
    static AdManager& Instance();
    static const std::vector<Ref<AdEngine>>& AdEngines() { return AdEngineList::Instance().Value(); }

    static bool IsRewardedAdReady() { return IsReady(AdFormat::Rewarded); }
    static bool IsInterstitialAdReady() { return IsReady(AdFormat::Interstitial); }
    static bool IsShowingRewardedAd() { return *isShowingRewardedAd_; }
    static bool IsShowingInterstitialAd() { return *isShowingInterstitialAd_; }
    static bool IsShowingBannerAd() { return false; }

    /// A second request while one is showing gets no answer at all.
    static void ShowRewardedAd(AdCallback onFinished);
    /// A second request while one is showing is answered with false.
    static void ShowInterstitialAd(AdCallback onFinished);
    static void ShowBannerAd();
    static void HideBannerAd();

    void HandleStarted() override;

private:
    static bool IsReady(AdFormat format);
    static AdEngine* FirstReady(AdFormat format);
    static AdCallback Finishing(bool& isShowing, AdCallback onFinished, const Event<bool>& finished);
    void PassOn(Event<AdEngine&>& loaded, AdFormat format, const Event<>& announcement);

    static inline Ref<AdManager> _instance;
    static inline RunState<bool> isShowingRewardedAd_;
    static inline RunState<bool> isShowingInterstitialAd_;
};

}  // namespace DrelkAssets::Advertisement
