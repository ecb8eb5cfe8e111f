/*
 * Turns ad requests into numbered responses, each spent by showing it. RequestAd checks for fill
 * when its answer runs, then remembers the zone under the new id. Showing takes that id out,
 * passes the ad to TestAds and translates the outcome into callbacks.
 */
#include "platform/vendors/Tapsell.hpp"

#include "platform/core/Services.hpp"
#include "platform/vendors/StandIn.hpp"
#include "platform/vendors/TestAds.hpp"

namespace {

constexpr const char* kNetwork = "Tapsell";

}  // namespace

Tapsell& Tapsell::Current() {
    return Services::Get<Tapsell>();
}

void Tapsell::Initialize(const std::string& key, TextCallback onSuccess, TextCallback onFailure) {
    StandIn::AnswerLater([=] { key.empty() ? onFailure("no key") : onSuccess(kNetwork); });
}

void Tapsell::RequestAd(const std::string& zoneId, TextCallback onResponse, ErrorCallback onError) {
    StandIn::AnswerLater([=, this] {
        if (!TestAds::Current().hasFill) {
            onError({zoneId, "no ad available"});
            return;
        }
        const std::string responseId = std::to_string(++responseCount_);
        zoneOfResponse_[responseId] = zoneId;
        onResponse(responseId);
    });
}

void Tapsell::ShowRewardedVideoAd(const std::string& responseId, Action onRewarded, Action onClosed,
                                  ErrorCallback onError) {
    // Taking the entry out spends the id, so a second show with it gets "unknown response", even
    // while the first is still playing.
    const auto response = zoneOfResponse_.extract(responseId);
    if (!response) {
        StandIn::AnswerLater([onError] { onError({"", "unknown response"}); });
        return;
    }
    const auto finish = [=, zoneId = response.mapped()](TestAd::Outcome outcome) {
        if (outcome == TestAd::Outcome::Failed) {
            onError({zoneId, "the ad could not be played"});
            return;
        }
        // Watched gives the reward and then closes, skipped only closes, and failed has already
        // returned with an error and no close.
        if (outcome == TestAd::Outcome::Watched && onRewarded) {
            onRewarded();
        }
        onClosed();
    };
    // The ad counts as rewarded when a reward callback was passed, which is why ShowInterstitialAd
    // passes null.
    TestAds::Current().Show({kNetwork, onRewarded != nullptr, finish});
}

void Tapsell::ShowInterstitialAd(const std::string& responseId, Action onClosed, ErrorCallback onError) {
    ShowRewardedVideoAd(responseId, nullptr, std::move(onClosed), std::move(onError));
}
