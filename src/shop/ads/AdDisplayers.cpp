/*
 * Two scene components. One asks once, as it starts, for an interstitial if its scene is the
 * active one and the ad rules agree; the other cycles an icon and an amount through a list of
 * rewards while it is enabled.
 */
#include "shop/ads/AdDisplayers.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

void AdInterstitialDisplayer::HandleStarted() {
    if (Scenes::ActiveName() == mainScene->Value().scene && mergeAdSo->CanUseInterstitialAd()) {
        // Captures the `Ref` instead of `this`, so the watch is recorded even if this component
        // goes before the ad ends.
        _adServiceInterstitial.TryShowInterstitialAd(
            [rules = mergeAdSo] { rules->OnInterstitialWatched(AdEnum::Interstitial); });
    }
}

void AdRewardDisplayer::HandleEnabled() {
    if (rewards.empty()) {
        Log::Error("ERROR: ad rewards is EMPTY");
        Object().SetActive(false);
        return;
    }
    StartRoutine(ShowInTurn(), RoutineEnds::WhenDisabled);
}

Routine AdRewardDisplayer::ShowInTurn() {
    constexpr float kSecondsEach = 1.2f;
    for (std::size_t turn = 0; !rewards.empty(); ++turn) {
        // Copied afresh each turn, with the index wrapping: with three rewards, turn 4 shows index
        // 1.
        const AdRewardDisplayResource reward = rewards[turn % rewards.size()];
        icon->sprite = spriteHolder->GetSprite(reward.type);
        amountText->text = fmt::format("×{0}", reward.amount);
        amountText->Object().SetActive(reward.amount > 1);
        co_await Seconds(kSecondsEach);
    }
}
