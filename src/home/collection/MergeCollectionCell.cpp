/*
 * Draws one level of a chain and pays out its gift. The cell stores only the item's type and
 * level; whether the level is found and its reward collected is read from the catalogue's chain on
 * each call, so a redraw follows the current state. SetData must come before RefreshGraphic or a
 * tap, as both look the chain up by type.
 */
#include "home/collection/MergeCollectionCell.hpp"

#include "home/rewards/RewardFlyEnum.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Failures.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "services/wallet/ShopResourceClass.hpp"

MergeCollectionCell& MergeCollectionCell::Create(const MergeCollectionCell& cellTemplate, SceneObject* parent) {
    return Instantiate(cellTemplate, parent);
}

void MergeCollectionCell::HandleCreated() {
    cellButton->onClick.Add(*this, &MergeCollectionCell::OnClick);
}

const MergeItemHolderClass& MergeCollectionCell::Chain() const {
    const MergeItemHolderClass* chain = itemHolder->GetItemPack(_itemInfo.type);
    // An unknown type is an error, not an empty cell. The dereference below relies on Fail not
    // returning.
    if (!chain) {
        Fail("The catalogue has no chain {}", ToString(_itemInfo.type));
    }
    return *chain;
}

bool MergeCollectionCell::isUnlock() const {
    return Chain().IsItemUnlocked(_itemInfo.level);
}

bool MergeCollectionCell::isRewardCollected() const {
    return Chain().IsRewardCollected(_itemInfo.level);
}

// A locked level shows a grey icon and the question mark, a found one with its reward uncollected
// shows the gift alone, and a collected one shows the plain icon. HasGift requires the level to be
// unlocked, so the question mark and the gift are never switched on together.
void MergeCollectionCell::RefreshGraphic() {
    iconImage->sprite = itemHolder->GetItemSprite(_itemInfo);
    iconImage->material = isUnlock() ? nullptr : grayMaterial;
    iconImage->Object().SetActive(!HasGift());
    questionObject->SetActive(!isUnlock());
    giftObject->SetActive(HasGift());
}

void MergeCollectionCell::OnClick() {
    if (HasGift()) {
        CollectGift();
    }
    // Raised for locked levels too, and after the gift is collected, so that a listener drawing
    // the same item finds the reward already taken.
    eventHolder->OnCollectionMenuItemSelectedEvent.Raise(_itemInfo);
}

void MergeCollectionCell::CollectGift() {
    OnOpenRewardEvent.Raise();
    const ShopResourceClass gift{ShopEnum::Gem, itemHolder->GetFoundRewardAmount(_itemInfo)};
    resourceHolder->AddAmount(gift.type, gift.count, 0);
    // The flying picture is optional: the gems are added above whether or not a reward master
    // exists.
    if (RewardMaster::instance) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewardsInPos(gift, Object().Position(), RewardFlyEnum::None);
    }
    Chain().SetRewardCollected(_itemInfo.level);
    RefreshGraphic();
    // Comes after the reward is marked as collected, because the tab badges are worked out again
    // on this event.
    eventHolder->OnCollectionClaimGiftEvent.Raise();
}
