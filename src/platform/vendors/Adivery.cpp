/*
 * Moves each prepared placement from empty to loaded to showing and back. As a frame begins, empty
 * ones load if the client is configured and the test ads have fill. Showing one hands it to
 * TestAds, whose outcome empties the placement, so that a later frame can load it again.
 */
#include "platform/vendors/Adivery.hpp"

#include "platform/core/Services.hpp"
#include "platform/scene/Application.hpp"
#include "platform/vendors/TestAds.hpp"

Adivery::Adivery() {
    Application::On(FramePhase::Begin).Add(*this, &Adivery::LoadEmptyPlacements);
}

Adivery& Adivery::Current() {
    return Services::Get<Adivery>();
}

bool Adivery::IsLoaded(const std::string& placementId) const {
    const auto placement = placements_.find(placementId);
    return placement != placements_.end() && placement->second.stage == Stage::Loaded;
}

void Adivery::LoadEmptyPlacements() {
    for (auto& [id, placement] : placements_) {
        if (placement.stage == Stage::Empty && isConfigured_ && TestAds::Current().hasFill) {
            placement.stage = Stage::Loaded;
            Tell(placement.isRewarded ? &AdiveryListener::OnRewardedAdLoaded : &AdiveryListener::OnInterstitialAdLoaded,
                 id);
        }
    }
}

void Adivery::Show(const std::string& placementId) {
    if (!IsLoaded(placementId)) {
        Tell(&AdiveryListener::OnError, placementId, "not loaded");
        return;
    }
    // The closure below keeps this reference, which holds because map entries stay where they are
    // and none is erased.
    Placement& placement = placements_[placementId];
    placement.stage = Stage::Showing;
    const auto finish = [this, placementId, &placement](TestAd::Outcome outcome) {
        // Emptied before the listeners hear of it, so IsLoaded is already false inside their
        // handlers.
        placement.stage = Stage::Empty;
        if (outcome == TestAd::Outcome::Failed) {
            Tell(&AdiveryListener::OnError, placementId, "the ad could not be played");
        } else if (placement.isRewarded) {
            // A skipped ad is closed too, with false.
            Tell(&AdiveryListener::OnRewardedAdClosed, placementId, outcome == TestAd::Outcome::Watched);
        } else {
            Tell(&AdiveryListener::OnInterstitialAdClosed, placementId);
        }
    };
    TestAds::Current().Show({"Adivery", placement.isRewarded, finish});
}
