#pragma once

#include "platform/core/Event.hpp"

// One request for an ad, behind the loading sign. Each says whether an ad was requested; when none was, neither
// callback runs. The callbacks may be empty, and may run after their owner has gone: let them hold `Ref`s.

class AdServiceRewarded {
public:
    bool CanShowRewardedAd() const;
    bool TryShowRewardedAd(Action onRewardEarned, Action onRewardFailed = {}) const;
};

class AdServiceInterstitial {
public:
    bool CanShowInterstitialAd() const;
    bool TryShowInterstitialAd(Action onFinishEarned, Action onAdFailed = {}) const;
};
