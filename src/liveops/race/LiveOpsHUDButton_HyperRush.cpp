/*
 * Drops the points of a won level into the button and banks them. `LevelScore` carries them here,
 * and a value of 0 means that there is nothing to drop.
 */
#include "liveops/race/LiveOpsHUDButton_HyperRush.hpp"

#include "home/hud/HUDRewardDrop.hpp"

bool LiveOpsHUDButton_HyperRush::CanHUDActive() const {
    using enum LiveOpsState;
    const LiveOpsState state = liveOpsSO->CurrentState();
    return state == Active || state == Finished || state == Expired;
}

void LiveOpsHUDButton_HyperRush::FakeDrop() {
    constexpr int kFakeScore = 78;
    liveOpsSO->LevelScore = kFakeScore;
    DropScore();
}

void LiveOpsHUDButton_HyperRush::DropScore() {
    if (liveOpsSO->LevelScore > 0) {
        StartRoutine(DropAtFrameEnd());
    }
}

Routine LiveOpsHUDButton_HyperRush::DropAtFrameEnd() {
    // By then the column has given the button its place.
    co_await EndOfFrame();
    const auto land = [button = Ref<LiveOpsHUDButton_HyperRush>(*this)](int score) { button->OnScoreReceive(score); };
    HUDRewardDrop::instance->DropItem(liveOpsSO->LevelScore, land, /*isDropToLeft=*/false, liveOpsSO->scoreIconSprite,
                                      *dropRewardItemPoint, /*showAmount=*/true);
    // Banking sets `LevelScore` to 0, so it must follow the drop, which reads it. It does not wait
    // for `land` to be called.
    liveOpsSO->BankLevelScore();
}
