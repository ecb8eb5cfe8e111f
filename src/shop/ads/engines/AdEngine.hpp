#pragma once

#include "framework/values/ScriptableValueList.hpp"
#include "platform/core/Routine.hpp"

namespace DrelkAssets::Advertisement {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// "Rewarded", "Interstitial" or "Banner", as log lines begin.
std::string_view NameOf(AdFormat format);

/// Takes whether the reward was earned, or whether the interstitial was shown.
using AdCallback = std::function<void(bool)>;

/// One ad network. It keeps a state for each format; a subclass only talks to the network's client.
class AdEngine : public Asset {
public:
    enum class AdState { None, Loading, Ready, Showing, Completed, Closed };

    /// In real seconds.
    static constexpr float DEFAULT_PRELOAD_RETRY_INTERVAL = 3;

    Event<> Initialized;
    Event<AdEngine&> RewardedAdLoaded;
    Event<AdEngine&> InterstitialAdLoaded;
    Event<AdEngine&> BannerAdLoaded;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void PreloadAds();

    AdState StateOf(AdFormat format) const { return states_[static_cast<std::size_t>(format)]; }
    AdState RewardedAdState() const { return StateOf(AdFormat::Rewarded); }
    AdState InterstitialAdState() const { return StateOf(AdFormat::Interstitial); }
    AdState BannerAdState() const { return StateOf(AdFormat::Banner); }

    // An engine that cannot serve the format answers false at once.
    void ShowRewardedAd(AdCallback onFinished);
    void ShowInterstitialAd(AdCallback onFinished);
    void ShowBannerAd(Action onHide);
    void HideBannerAd();

    virtual bool IsEngineAllowed() const = 0;
    virtual bool IsRewardedAdSupported() const = 0;
    virtual bool IsInterstitialAdSupported() const = 0;
    // None of our networks serves banners.
    virtual bool IsBannerAdSupported() const { return false; }

protected:
    virtual void Initialize_Internal() = 0;
    virtual void ShowRewardedAd_Internal(AdCallback onFinished) = 0;
    virtual void ShowInterstitialAd_Internal(AdCallback onFinished) = 0;
    virtual void ShowBannerAd_Internal(Action /*onHide*/) {}
    virtual void HideBannerAd_Internal() {}
    virtual Routine PreloadRewardedAd() = 0;
    virtual Routine PreloadInterstitialAd() = 0;
    virtual Routine PreloadBannerAd() { return {}; }

    /// Becoming initialised starts the preloads.
    void SetIsInitialized(bool isInitialized);
    void SetState(AdFormat format, AdState state);
    /// Keeps a format loaded: asks at once, and again a while after each time that its state has fallen back to `None`.
    Routine PreloadAd_Loop(AdFormat format, Action preloadAd);
    /// Warns when the id is empty.
    bool HasAdId(AdFormat format, const std::string& adId) const;

    // Log lines carry the name of the concrete engine.
    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    /// Logs the request, or why it is refused.
    bool Accepts(std::string_view request, std::string_view doing, bool isSupported) const;
    AdCallback Logging(std::string_view outcome, AdCallback onFinished) const;

    std::array<AdState, 3> states_{};
    bool _isInitialized = false;
};

std::string_view NameOf(AdEngine::AdState state);

/// The engines, the preferred one first.
class AdEngineList : public Zyr::ScriptableValue::ScriptableValueList<Ref<AdEngine>> {
public:
    static constexpr const char* kAssetName = "AdEngineList";

    static AdEngineList& Instance();
};

}  // namespace DrelkAssets::Advertisement
