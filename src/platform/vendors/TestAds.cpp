/*
 * Journals each ad and its outcome, and passes the ad to `present`, or fails it on a later frame
 * when that is not set.
 */
#include "platform/vendors/TestAds.hpp"

#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

TestAds& TestAds::Current() {
    return Services::Get<TestAds>();
}

void TestAds::Show(TestAd ad) const {
    // Indexed by the outcome's value, so the names must follow the order of TestAd::Outcome.
    static constexpr std::array kOutcomeNames = {"watched", "skipped", "failed"};
    Journal::Current().Record(ad.network, "show", {{"rewarded", ad.isRewarded}});
    ad.finish = [network = ad.network, finish = std::move(ad.finish)](TestAd::Outcome outcome) {
        Journal::Current().Record(network, kOutcomeNames[static_cast<std::size_t>(outcome)]);
        finish(outcome);
    };
    if (present) {
        present(std::move(ad));
    } else {
        StandIn::AnswerLater([ad] { ad.finish(TestAd::Outcome::Failed); });
    }
}
