/*
 * Gives a chest away when the UTC date has moved past the date of the last claim. The saved claim
 * time decides everything: IsReady compares it with today, RefreshGraphic chooses between button
 * and timer by it, and ClaimReward overwrites it. After a claim the badges are told and a picture
 * of the chest flies to the HUD.
 */
#include "shop/cards/ShopBundleView_FreeChest.hpp"

#include "framework/prefs/PrefTime.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SavedValues.hpp"

namespace {

/// Only something to hang the chest's picture on: the gem is never granted.
constexpr ShopResourceClass kCarrier{ShopEnum::Gem, 1};

/// A new player's first chest is ready at once.
PrefTime& ClaimedTime() {
    return PrefTime::Get("ShopFreeChestClaimedTime", /*hasInitialTime=*/true, TimeSpan::FromDays(-2));
}

}  // namespace

bool ShopBundleView_FreeChest::IsReady() const {
    // Compares dates, not elapsed hours: after a claim at 23:50 UTC the next chest is ready ten
    // minutes later, while a claim at 00:10 blocks the rest of that day.
    return DateTime::UtcNow().Date() > ClaimedTime().TargetUtc().Date();
}

void ShopBundleView_FreeChest::RefreshGraphic() {
    const bool isReady = IsReady();
    _button->Object().SetActive(isReady);
    badgeMarker->ShowAlert(isReady);
    timerObject->SetActive(!isReady);
    if (!isReady) {
        // Counts to the midnight after the claim, the moment IsReady turns true: claimed on the
        // 5th at 14:00, it ends on the 6th at 00:00.
        timerDisplayer->OnShowEnable(ClaimedTime().TargetUtc().Date().AddDays(1), /*isClockVersion=*/true);
    }
}

void ShopBundleView_FreeChest::Fake_ReadyChest() {
    ClaimedTime().SetTargetUtc(ClaimedTime().TargetUtc().AddDays(-1));
    Log::Info("FreeChestLastTime {0}", ClaimedTime().TargetUtc().ToString());
}

void ShopBundleView_FreeChest::OnClickExtra() {
    if (IsReady()) {
        ClaimReward();
    }
}

void ShopBundleView_FreeChest::ClaimReward() {
    // The chest first: saving the time flushes the store, and takes it along.
    saveIntChestToOpen->SetIntValue(saveIntChestToOpen->intValue() + 1);
    ClaimedTime().SetTargetUtc(DateTime::UtcNow());
    // Needs the new time in place, as do the events below: anyone asking IsReady before that would
    // still find the chest waiting.
    RefreshGraphic();
    permissioFreeChest->OnChangeCondition.Raise();
    eventHolder->CallRefreshChestMarker.Raise();
    FlyChest();
}

void ShopBundleView_FreeChest::FlyChest() {
    // Only a picture flies. The chest has been counted by now, so returning early loses nothing.
    if (!RewardMaster::instance || !MergeHUDOverlay::Instance) {
        return;
    }
    RewardMaster_Fly& flyer = RewardMaster::instance->GetRewardMasterFly();
    SceneObject* part = MergeHUDOverlay::Instance->GetTransform(HUDEnum::Chest);
    MergeHUDOverlay::Instance->ActivePart(HUDEnum::Chest);
    if (!part) {
        flyer.ShowRewardsInPos(kCarrier, Object().Position(), RewardFlyEnum::None);
        return;
    }
    auto& chest =
        flyer.ShowRewardsInPosToPos(kCarrier, Object().Position(), part->Position(), part, RewardFlyEnum::None);
    chest.ChangeIcon(chestImage->sprite);
    chest.ChangeScale(flyScaleCurve);
}
