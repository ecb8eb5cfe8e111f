/*
 * Finds the first remote gift addressed to this player, opens a menu for it and grants its bundle
 * on claiming. CheckToOpen runs shortly after the start and at each later change of the remote
 * list. It remembers the gift and its bundle and sets _isCallToOpen, which OnClaimGift requires
 * and clears. The uids of claimed gifts are saved, and a gift found among them is not offered
 * again.
 */
#include "shop/gifts/MenuMaster_Gift.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "home/menus/MergeMenu_Gift.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

namespace {

constexpr const char* kClaimedKey = "GiftClaimed";
constexpr float kFirstCheckDelay = 0.3f;

std::optional<ShopResourceBundle> FindIn(const std::vector<ShopResourceBundle>& bundles, const std::string& shopUid) {
    const auto found = std::ranges::find_if(bundles, [&](const ShopResourceBundle& bundle) {
        return bundle.productId == shopUid || bundle.Uid() == shopUid;
    });
    // Returned as a copy, because the list searched may be the temporary one from AllBundleOffers.
    return found == bundles.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void MenuMaster_Gift::HandleStarted() {
    RunAfter(kFirstCheckDelay, [this] {
        remoteHolderGift->OnChangedEvent.Add(*this, &MenuMaster_Gift::CheckToOpen);
        // The list may have arrived before the handler was added, so it is checked once directly.
        CheckToOpen();
    });
}

StringListWrapper MenuMaster_Gift::GiftClaimed() const {
    return PrefJson::Load<StringListWrapper>(kClaimedKey);
}

void MenuMaster_Gift::SetGiftClaimed(const StringListWrapper& claimed) {
    PrefJson::Save(claimed, kClaimedKey);
}

void MenuMaster_Gift::CheckToOpen() {
    Log::Info("MenuMaster_Gift CheckToOpen _isCallToOpen.{}", _isCallToOpen ? "True" : "False");
    // While a gift waits to be claimed, changes of the list are ignored, so the bundle shown in
    // the menu stays the one that is granted.
    if (_isCallToOpen || !remoteHolderGift) {
        return;
    }
    const std::vector<GiftPackConfig>& gifts = remoteHolderGift->Value().allGifts;
    const auto gift = std::ranges::find(gifts, playerDataHolderSo->GetPlayerUid(), &GiftPackConfig::PlayerUid);
    if (gift == gifts.end() || Lists::Contains(GiftClaimed().items, gift->GiftUid)) {
        return;
    }
    const std::optional<ShopResourceBundle> bundle = FindGiftBundle(gift->ShopUid);
    // Nothing has been remembered yet, so the next change of the list tries this gift again.
    if (!bundle) {
        return;
    }
    Log::Error("MenuMaster_Gift CheckToOpen gift FOUND GiftUid.{} ShopUid.{}", gift->GiftUid, gift->ShopUid);
    _isCallToOpen = true;
    // Copied, since the remote list that the gift points into can change before the player claims.
    _currentGift = *gift;
    _currentResourceBundle = *bundle;
    CallOpenMenu();
    // Follows CallOpenMenu, which creates the menu on first use. The same menu is reused later and
    // so must be filled at each opening.
    _currentMenuPref->InitData(*this);
}

std::optional<ShopResourceBundle> MenuMaster_Gift::FindGiftBundle(const std::string& shopUid) const {
    const std::optional<ShopResourceBundle> bundle = FindIn(shopBundleHolderSo->BundleResources, shopUid);
    return bundle ? bundle : FindIn(shopBundleHolderSo->AllBundleOffers(), shopUid);
}

void MenuMaster_Gift::CallOpenMenu() {
    if (!_currentMenuPref) {
        _currentMenuPref = MergeMenu_Gift::Create(*menuPref, menuParent.Get());
    }
    _currentMenuPref->MenuOpen();
}

void MenuMaster_Gift::OnClaimGift() {
    // Clears the flag while testing it: a second call for the same gift finds false and grants
    // nothing.
    if (!std::exchange(_isCallToOpen, false)) {
        return;
    }
    for (const ShopResourceClass& resource : _currentResourceBundle.resources) {
        resourceHolderSo->AddAmount(resource.type, resource.count, resource.minutes);
    }
    StringListWrapper claimed = GiftClaimed();
    claimed.items.push_back(_currentGift.GiftUid);
    SetGiftClaimed(claimed);
    // Only for show: the amounts are already in the wallet, so nothing is lost without a
    // RewardMaster.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(_currentResourceBundle.resources, RewardFlyEnum::None);
    }
}
