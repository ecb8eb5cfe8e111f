/*
 * Requests, shows and finishes Tapsell ads, which are shown by the response id that a request
 * brought back and not by zone id. KeepLoaded hands the preload loop a request whose answer stores
 * that id and sets the state to Ready. Showing sets the state to Showing, and Finish returns it to
 * None before reporting the result. The state thus also records whether a showing has already been
 * answered.
 */
#include "shop/ads/engines/TapsellEngine.hpp"

#include <fmt/core.h>

namespace DrelkAssets::Advertisement {

using enum AdFormat;

void TapsellEngine::Initialize_Internal() {
    if (key.empty()) {
        LogWarning("Key is empty");
        return;
    }
    // Initialisation ends in a callback: the engine counts as initialised once success is
    // reported, and a failure is just logged.
    Tapsell::Current().Initialize(
        key, [this](const std::string&) { SetIsInitialized(true); },
        [this](const std::string& error) { LogError(fmt::format("Failed to initialize, error: {0}", error)); });
}

Routine TapsellEngine::PreloadRewardedAd() {
    return KeepLoaded(Rewarded, rewardedAdId, rewardedAdResponseId);
}

Routine TapsellEngine::PreloadInterstitialAd() {
    return KeepLoaded(Interstitial, interstitialAdId, interstitialAdResponseId);
}

Routine TapsellEngine::KeepLoaded(AdFormat format, const std::string& zoneId, std::string& responseId) {
    if (!HasAdId(format, zoneId)) {
        return {};
    }
    const auto onResponse = [this, format, &responseId](const std::string& id) {
        responseId = id;
        SetState(format, AdState::Ready);
    };
    const auto onError = [this, format](const Tapsell::Error& error) {
        LogError(fmt::format("{} ad {} request failed, error: {}", NameOf(format), error.zoneId, error.message));
        SetState(format, AdState::None);
    };
    // The lambda may run after this function has returned, so it copies the zone id and both
    // handlers. Inside onResponse, responseId still refers to the engine's member, which is how
    // the show methods get the new id.
    return PreloadAd_Loop(format, [=] { Tapsell::Current().RequestAd(zoneId, onResponse, onError); });
}

void TapsellEngine::ShowRewardedAd_Internal(AdCallback onFinished) {
    // Must come before the show call, because onClosed reads this state to tell whether a result
    // is still due. Watched to the end, the ad gives true and the state None, so the close that
    // follows is ignored. Closed early, it is still Showing and gives false.
    SetState(Rewarded, AdState::Showing);
    const auto onRewarded = [this, onFinished] { Finish(Rewarded, onFinished, true); };
    const auto onClosed = [this, onFinished] {
        // A rewarded ad is closed too, after it has finished already.
        if (RewardedAdState() == AdState::Showing) {
            Finish(Rewarded, onFinished, false);
        }
    };
    Tapsell::Current().ShowRewardedVideoAd(rewardedAdResponseId, onRewarded, onClosed,
                                           OnShowError(Rewarded, onFinished));
}

void TapsellEngine::ShowInterstitialAd_Internal(AdCallback onFinished) {
    SetState(Interstitial, AdState::Showing);
    const auto onClosed = [this, onFinished] { Finish(Interstitial, onFinished, true); };
    Tapsell::Current().ShowInterstitialAd(interstitialAdResponseId, onClosed, OnShowError(Interstitial, onFinished));
}

void TapsellEngine::Finish(AdFormat format, const AdCallback& onFinished, bool result) {
    // The state changes before the callback runs, so the caller already sees the ad as used up.
    SetState(format, AdState::None);
    onFinished(result);
}

Tapsell::ErrorCallback TapsellEngine::OnShowError(AdFormat format, AdCallback onFinished) {
    return [this, format, onFinished](const Tapsell::Error& error) {
        LogError(fmt::format("{} ad {} show failed, error: {}", NameOf(format), error.zoneId, error.message));
        Finish(format, onFinished, false);
    };
}

}  // namespace DrelkAssets::Advertisement
