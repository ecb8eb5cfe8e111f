/*
 * Connects the game's ad requests to the list of engines. On start it subscribes to each engine
 * and initialises it, then passes their loaded events on as static ones. A show request goes to
 * the first engine in list order with an ad ready, and its answer comes back through a wrapper
 * that clears the showing flag, calls the requester and raises the finished event.
 */
#include "shop/ads/engines/AdManager.hpp"

#include "framework/logging/TypedLogger.hpp"

namespace DrelkAssets::Advertisement {

using Zyr::Core::TypedLogger;
using AdState = AdEngine::AdState;

AdManager& AdManager::Instance() {
    if (!_instance) {
        SceneObject& host = SceneObject::Create("_AdManager");
        host.KeepAcrossScenes();
        _instance = host.Add<AdManager>();
    }
    return *_instance;
}

void AdManager::HandleStarted() {
    TypedLogger::Log<AdManager>("Initializing ad engines");
    for (const Ref<AdEngine>& engine : AdEngines()) {
        // Subscribed before `Initialize`, so an ad that loads during initialisation is still
        // announced.
        PassOn(engine->RewardedAdLoaded, AdFormat::Rewarded, RewardedAdLoaded);
        PassOn(engine->InterstitialAdLoaded, AdFormat::Interstitial, InterstitialAdLoaded);
        PassOn(engine->BannerAdLoaded, AdFormat::Banner, BannerAdLoaded);
        engine->Initialize();
    }
}

// The listener keeps a reference to `announcement`, so that event must outlive it; the ones passed
// in are static.
void AdManager::PassOn(Event<AdEngine&>& loaded, AdFormat format, const Event<>& announcement) {
    loaded.Add(*this, [format, &announcement](AdEngine& engine) {
        if (engine.StateOf(format) == AdState::Ready) {
            announcement.Raise();
        }
    });
}

bool AdManager::IsReady(AdFormat format) {
    return std::ranges::any_of(AdEngines(),
                               [format](auto& engine) { return engine->StateOf(format) == AdState::Ready; });
}

AdEngine* AdManager::FirstReady(AdFormat format) {
    for (const Ref<AdEngine>& engine : AdEngines()) {
        // Stricter than `IsReady`, which does not ask whether the engine is initialised. A request
        // can therefore pass that check, find no engine here and be answered with false.
        if (engine->IsInitialized() && engine->StateOf(format) == AdState::Ready) {
            return engine.Get();
        }
    }
    return nullptr;
}

// The flag is cleared before the callback, so the callback may itself ask for another ad. Nothing
// else here clears it: an engine has to answer every request, or the format counts as showing from
// then on.
AdCallback AdManager::Finishing(bool& isShowing, AdCallback onFinished, const Event<bool>& finished) {
    return [&isShowing, &finished, onFinished = std::move(onFinished)](bool result) {
        isShowing = false;
        if (onFinished) {
            onFinished(result);
        }
        finished.Raise(result);
    };
}

void AdManager::ShowRewardedAd(AdCallback onFinished) {
    if (IsShowingRewardedAd()) {
        return;
    }
    const AdCallback finish = Finishing(*isShowingRewardedAd_, std::move(onFinished), RewardedAdFinished);
    // The flag goes up before the engine is called, since an engine that refuses answers within
    // the call; raised afterwards, it would stay up with no ad on screen.
    if (AdEngine* engine = FirstReady(AdFormat::Rewarded)) {
        *isShowingRewardedAd_ = true;
        engine->ShowRewardedAd(finish);
    } else {
        TypedLogger::Log<AdManager>("Could not find engine with rewarded ad state ready");
        finish(false);
    }
}

void AdManager::ShowInterstitialAd(AdCallback onFinished) {
    if (IsShowingInterstitialAd()) {
        if (onFinished) {
            onFinished(false);
        }
        return;
    }
    const AdCallback finish = Finishing(*isShowingInterstitialAd_, std::move(onFinished), InterstitialAdFinished);
    if (AdEngine* engine = FirstReady(AdFormat::Interstitial)) {
        *isShowingInterstitialAd_ = true;
        engine->ShowInterstitialAd(finish);
    } else {
        TypedLogger::Log<AdManager>("Could not find engine with interstitial ad state ready");
        // Goes through the same wrapper, so `InterstitialAdFinished` is raised with false even
        // though no ad was shown.
        finish(false);
    }
}

void AdManager::ShowBannerAd() {
    if (AdEngine* engine = FirstReady(AdFormat::Banner)) {
        engine->ShowBannerAd({});
    }
}

// No record is kept of which engine shows a banner, so each initialised one is asked; those
// without banner support just log a warning.
void AdManager::HideBannerAd() {
    for (const Ref<AdEngine>& engine : AdEngines()) {
        if (engine->IsInitialized()) {
            engine->HideBannerAd();
        }
    }
}

}  // namespace DrelkAssets::Advertisement
