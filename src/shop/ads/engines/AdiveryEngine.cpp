/*
 * Runs rewarded and interstitial ads through Adivery, sending both formats down one path that
 * differs only in placement id, showing slot and SDK call. Initialisation registers the load
 * handlers, Prepare requests an ad, and OnLoaded marks it Ready. Show then fills the format's slot
 * with the caller's callback and hangs the end handlers on it. Whichever end is reported, a close
 * or an error, goes through FinishIfOurs, which empties the slot, settles the state and calls
 * back. Events carry a placement id, so handlers compare it with their own format's before they
 * act.
 */
#include "shop/ads/engines/AdiveryEngine.hpp"

#include "platform/core/Strings.hpp"

#include <fmt/core.h>

namespace DrelkAssets::Advertisement {

using enum AdFormat;

const std::string& AdiveryEngine::IdOf(AdFormat format) const {
    return format == Rewarded ? rewardedAdId : interstitialAdId;
}

std::optional<AdiveryEngine::Showing>& AdiveryEngine::ShowingOf(AdFormat format) {
    return format == Rewarded ? rewardedShowing_ : interstitialShowing_;
}

void AdiveryEngine::Initialize_Internal() {
    if (appId.empty()) {
        LogWarning("App ID is empty");
        return;
    }
    Adivery::Current().Configure(appId);
    if (!AdiveryHelper::IsAdiverySupported()) {
        LogWarning("Failed to initialize, not supported");
        return;
    }
    listener.OnRewardedAdLoaded.Add(*this, [this](const std::string& id) { OnLoaded(Rewarded, id); });
    listener.OnInterstitialAdLoaded.Add(*this, [this](const std::string& id) { OnLoaded(Interstitial, id); });
    AdiveryHelper::AddListener(listener);
    // Set last, so that both load handlers are in place by the time the engine counts as
    // initialised. An empty app ID or an unsupported device leaves it uninitialised.
    SetIsInitialized(true);
}

Routine AdiveryEngine::Prepare(AdFormat format) {
    if (!HasAdId(format, IdOf(format))) {
        co_return;
    }
    SetState(format, AdState::Loading);
    if (format == Rewarded) {
        Adivery::Current().PrepareRewardedAd(rewardedAdId);
    } else {
        Adivery::Current().PrepareInterstitialAd(interstitialAdId);
    }
}

void AdiveryEngine::OnLoaded(AdFormat format, const std::string& placementId) {
    if (placementId != IdOf(format)) {
        LogWarning(fmt::format("{} ad with unknown ID {} loaded", NameOf(format), placementId));
        return;
    }
    LogInfo(fmt::format("{} ad loaded, ID: {}", NameOf(format), placementId));
    // A load can be reported while an ad of the same format is still on screen. The state then
    // stays Showing, and FinishIfOurs finds the new ad through IsLoaded when the showing ends.
    if (StateOf(format) == AdState::None || StateOf(format) == AdState::Loading) {
        SetState(format, AdState::Ready);
    }
}

void AdiveryEngine::ShowRewardedAd_Internal(AdCallback onFinished) {
    Show(Rewarded, std::move(onFinished));
}

void AdiveryEngine::ShowInterstitialAd_Internal(AdCallback onFinished) {
    Show(Interstitial, std::move(onFinished));
}

void AdiveryEngine::Show(AdFormat format, AdCallback onFinished) {
    // The SDK is asked rather than the state, and a refusal calls back with false before this
    // method returns.
    if (!Adivery::Current().IsLoaded(IdOf(format))) {
        LogWarning(fmt::format("Show {} ad request failed, ad is not loaded. Ad state: {}",
                               Strings::ToLower(NameOf(format)), NameOf(StateOf(format))));
        onFinished(false);
        return;
    }
    Showing& showing = ShowingOf(format).emplace();
    showing.onFinished = std::move(onFinished);
    ListenForEnd(format, showing);
    SetState(format, AdState::Showing);
    Adivery::Current().Show(IdOf(format));
}

void AdiveryEngine::ListenForEnd(AdFormat format, Showing& showing) {
    // An error for another placement is neither logged here nor allowed to end this showing.
    listener.OnError.Add(showing, [this, format](const std::string& id, const std::string& reason) {
        if (id == IdOf(format)) {
            LogError(fmt::format("{} ad error, ID: {}, reason: {}", NameOf(format), id, reason));
        }
        FinishIfOurs(format, id, false);
    });
    if (format == Rewarded) {
        listener.OnRewardedAdClosed.Add(showing, [this](const std::string& id, bool isRewarded) {
            LogInfo(fmt::format("Rewarded ad closed, ID: {0}, rewarded: {1}", id, isRewarded));
            FinishIfOurs(Rewarded, id, isRewarded);
        });
    } else {
        // An interstitial has no reward to miss, so closing it counts as success, whereas a
        // rewarded ad passes on isRewarded.
        listener.OnInterstitialAdClosed.Add(showing, [this](const std::string& id) {
            LogInfo("Interstitial ad closed, ID: " + id);
            FinishIfOurs(Interstitial, id, true);
        });
    }
}

void AdiveryEngine::FinishIfOurs(AdFormat format, const std::string& placementId, bool result) {
    if (placementId != IdOf(format)) {
        return;
    }
    // The callback is moved out first because reset destroys the Showing that holds it. It runs
    // last, so a callback that asks for another ad at once meets an empty slot and a settled
    // state.
    const AdCallback onFinished = std::move(ShowingOf(format)->onFinished);
    ShowingOf(format).reset();
    SetState(format, Adivery::Current().IsLoaded(placementId) ? AdState::Ready : AdState::Loading);
    onFinished(result);
}

}  // namespace DrelkAssets::Advertisement
