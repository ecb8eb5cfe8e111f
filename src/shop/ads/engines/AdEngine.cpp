/*
 * Holds the part of an ad engine that does not depend on the network: start-up, one state per
 * format, repeated preloading and the checks before showing. `Initialize` hands over to the
 * subclass, which reports back through `SetIsInitialized`; that starts a preload routine for each
 * supported format. From then on the states drive everything: a subclass moves them with
 * `SetState`, listeners hear when an ad becomes ready, and a return to `None` leads to the next
 * load.
 */
#include "shop/ads/engines/AdEngine.hpp"

#include "framework/logging/TypedLogger.hpp"
#include "framework/routines/RoutineRunner.hpp"

namespace DrelkAssets::Advertisement {

using Zyr::Core::TypedLogger;

std::string_view NameOf(AdFormat format) {
    // In the order of the enum, whose value is the index; a new format needs a name here and a
    // slot in `states_`.
    constexpr std::array kNames = {"Rewarded", "Interstitial", "Banner"};
    return kNames[static_cast<std::size_t>(format)];
}

std::string_view NameOf(AdEngine::AdState state) {
    constexpr std::array kNames = {"None", "Loading", "Ready", "Showing", "Completed", "Closed"};
    return kNames[static_cast<std::size_t>(state)];
}

void AdEngine::Initialize() {
    if (!IsEngineAllowed()) {
        LogInfo("Skipping initialization, engine not allowed");
    } else if (IsInitialized()) {
        LogWarning("Skipping initialization, already initialized");
    } else {
        LogInfo("Initializing");
        Initialize_Internal();
    }
}

// Only a change from false to true goes further, so a repeated report of success neither raises
// the event again nor starts more preload routines. `Initialized` listeners run before the first
// ad is requested.
void AdEngine::SetIsInitialized(bool isInitialized) {
    if (std::exchange(_isInitialized, isInitialized) == isInitialized || !isInitialized) {
        return;
    }
    Initialized.Raise();
    LogInfo("Initialized");
    LogInfo(fmt::format("Supported ad types: rewarded: {0}, interstitial: {1}, banner: {2}", IsRewardedAdSupported(),
                        IsInterstitialAdSupported(), IsBannerAdSupported()));
    PreloadAds();
}

void AdEngine::PreloadAds() {
    if (!IsEngineAllowed() || !IsInitialized()) {
        LogWarning(fmt::format("Preload ad request failed, engine allowed {0}, initialized: {1}", IsEngineAllowed(),
                               IsInitialized()));
        return;
    }
    LogInfo("Preloading ads");
    if (IsRewardedAdSupported()) {
        LogInfo("Preloading rewarded ads");
        RoutineRunner::RunRoutine(PreloadRewardedAd());
    }
    if (IsInterstitialAdSupported()) {
        LogInfo("Preloading interstitial ads");
        RoutineRunner::RunRoutine(PreloadInterstitialAd());
    }
    if (IsBannerAdSupported()) {
        LogInfo("Preloading banner ads");
        RoutineRunner::RunRoutine(PreloadBannerAd());
    }
}

// Runs without end. The subclass must bring the state back to `None` after a failed load or a
// finished ad, or the format is not loaded again.
Routine AdEngine::PreloadAd_Loop(AdFormat format, Action preloadAd) {
    while (true) {
        if (StateOf(format) == AdState::None) {
            // Set before the request, so a client that answers inside `preloadAd` has its new
            // state kept and not overwritten with `Loading`.
            SetState(format, AdState::Loading);
            preloadAd();
        }
        co_await Until([&] { return StateOf(format) == AdState::None; });
        // Waits even when the load failed at once, which keeps a failing network from being asked
        // again every frame.
        co_await RealSeconds(DEFAULT_PRELOAD_RETRY_INTERVAL);
    }
}

void AdEngine::SetState(AdFormat format, AdState state) {
    using enum AdState;
    LogInfo(fmt::format("{} ad state changing: {} -> {}", NameOf(format), NameOf(StateOf(format)), NameOf(state)));
    // Stored before any event is raised, because listeners such as `AdManager` read the state back
    // and expect `Ready`.
    const AdState old = std::exchange(states_[static_cast<std::size_t>(format)], state);
    if (state != Ready) {
        return;
    }
    if (format == AdFormat::Banner) {
        if (old == None || old == Ready) {
            // Rewarded and interstitial ads are announced only on arriving from `None` or
            // `Loading`; going from `Showing` back to `Ready`, say, raises nothing.
            BannerAdLoaded.Raise(*this);
        }
    } else if (old == None || old == Loading) {
        (format == AdFormat::Rewarded ? RewardedAdLoaded : InterstitialAdLoaded).Raise(*this);
    }
}

// On refusal the answer comes before this method returns, so callers must have their own state in
// order before calling.
void AdEngine::ShowRewardedAd(AdCallback onFinished) {
    const AdCallback finish = Logging("Rewarded ad finished, rewarded", std::move(onFinished));
    if (Accepts("Show rewarded ad", "Showing rewarded ad", IsRewardedAdSupported())) {
        ShowRewardedAd_Internal(finish);
    } else {
        finish(false);
    }
}

void AdEngine::ShowInterstitialAd(AdCallback onFinished) {
    const AdCallback finish = Logging("Interstitial ad finished, success", std::move(onFinished));
    if (Accepts("Show interstitial ad", "Showing interstitial ad", IsInterstitialAdSupported())) {
        ShowInterstitialAd_Internal(finish);
    } else {
        finish(false);
    }
}

// A refused banner drops `onHide` without calling it; there is no false answer as with the other
// formats.
void AdEngine::ShowBannerAd(Action onHide) {
    if (Accepts("Show banner ad", "Showing banner ad", IsBannerAdSupported())) {
        ShowBannerAd_Internal(std::move(onHide));
    }
}

void AdEngine::HideBannerAd() {
    if (Accepts("Hide banner ad", "Hiding banner ad", IsBannerAdSupported())) {
        HideBannerAd_Internal();
    }
}

bool AdEngine::Accepts(std::string_view request, std::string_view doing, bool isSupported) const {
    if (IsEngineAllowed() && IsInitialized() && isSupported) {
        LogInfo(doing);
        return true;
    }
    LogWarning(fmt::format("{} request failed, engine allowed: {}, initialized: {}, supported: {}", request,
                           IsEngineAllowed(), IsInitialized(), isSupported));
    return false;
}

// The result may always be called, even when `onFinished` is empty. It keeps `this` and a view of
// `outcome`, not copies, so the engine must outlive the ad and `outcome` must be text that lasts,
// such as the literals passed here.
AdCallback AdEngine::Logging(std::string_view outcome, AdCallback onFinished) const {
    return [this, outcome, onFinished = std::move(onFinished)](bool result) {
        LogInfo(fmt::format("{}: {}", outcome, result));
        if (onFinished) {
            onFinished(result);
        }
    };
}

bool AdEngine::HasAdId(AdFormat format, const std::string& adId) const {
    if (adId.empty()) {
        LogWarning(fmt::format("{} ad ID is empty", NameOf(format)));
    }
    return !adId.empty();
}

void AdEngine::LogInfo(std::string_view message) const {
    // `typeid(*this)` gives the dynamic type, which is how a subclass's own name reaches the log.
    TypedLogger::Log(typeid(*this), message);
}

void AdEngine::LogWarning(std::string_view message) const {
    TypedLogger::LogWarning(typeid(*this), message);
}

void AdEngine::LogError(std::string_view message) const {
    TypedLogger::LogError(typeid(*this), message);
}

// Loaded on first use; the static `Ref` then holds it for later calls.
AdEngineList& AdEngineList::Instance() {
    static Ref<AdEngineList> instance;
    if (!instance) {
        instance = Assets::Load<AdEngineList>(kAssetName);
    }
    return *instance;
}

}  // namespace DrelkAssets::Advertisement
