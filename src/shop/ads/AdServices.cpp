/*
 * Wraps a request for a rewarded or an interstitial ad in a loading sign, and turns the single
 * true-or-false answer of `AdManager` into one of two callbacks. Both services share `TryShow`,
 * handing it their readiness check and the manager function to call.
 */
#include "shop/ads/AdServices.hpp"

#include "home/views/LoadingSignBlocker.hpp"
#include "platform/core/Log.hpp"
#include "shop/ads/engines/AdManager.hpp"

using namespace DrelkAssets::Advertisement;

namespace {

constexpr float kLoadingSignSeconds = 0.5f;

bool TryShow(bool canShow, void (*show)(AdCallback), Action onEarned, Action onFailed) {
    ShowLoadingSign(kLoadingSignSeconds);
    if (!canShow) {
        Log::Error("ERROR: ad can NOT show");
        HideLoadingSign();
        return false;
    }
    show([onEarned = std::move(onEarned), onFailed = std::move(onFailed)](bool isEarned) {
        if (!isEarned) {
            Log::Info("Ad Failed");
        }
        HideLoadingSign();
        if (const Action& answer = isEarned ? onEarned : onFailed) {
            answer();
        }
    });
    return true;
}

}  // namespace

bool AdServiceRewarded::CanShowRewardedAd() const {
    // The second test matters: the manager leaves a rewarded request unanswered while another is
    // showing, so neither callback would run and the loading sign would not be hidden from here.
    return AdManager::IsRewardedAdReady() && !AdManager::IsShowingRewardedAd();
}

bool AdServiceRewarded::TryShowRewardedAd(Action onRewardEarned, Action onRewardFailed) const {
    return TryShow(CanShowRewardedAd(), AdManager::ShowRewardedAd, std::move(onRewardEarned),
                   std::move(onRewardFailed));
}

bool AdServiceInterstitial::CanShowInterstitialAd() const {
    return AdManager::IsInterstitialAdReady() && !AdManager::IsShowingInterstitialAd();
}

bool AdServiceInterstitial::TryShowInterstitialAd(Action onFinishEarned, Action onAdFailed) const {
    return TryShow(CanShowInterstitialAd(), AdManager::ShowInterstitialAd, std::move(onFinishEarned),
                   std::move(onAdFailed));
}
