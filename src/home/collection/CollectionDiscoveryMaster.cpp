/*
 * Marks a discovery with two independent effects: the item's picture flies from where the item
 * stands to the collection part of the HUD, and a header view is cloned near the item. The master
 * starts both in one call and keeps no hold on either. The header lives until its clip ends and
 * destroys it.
 */
#include "home/collection/CollectionDiscoveryMaster.hpp"

#include "home/rewards/RewardFlyEnum.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/wallet/ShopEnum.hpp"

CollectionDiscoveryView& CollectionDiscoveryView::Create(const CollectionDiscoveryView& viewTemplate,
                                                         SceneObject* parent, Vector3 position) {
    CollectionDiscoveryView& view = Instantiate(viewTemplate, parent);
    view.Object().SetPosition(position);
    // The canvas sorts by itself, at an order read from the layer holder, so the header's layer is
    // set in data and not here.
    view.viewCanvas->SetOverrideSorting(true);
    view.viewCanvas->sortingOrder = view.layerHolder->layerItemIconGrab;
    return view;
}

void CollectionDiscoveryMaster::HandleCreated() {
    // The first master to be created takes the place, and a later one leaves it alone while that
    // reference holds.
    if (!instance) {
        instance = *this;
    }
}

void CollectionDiscoveryMaster::ShowNewDiscovery(const MergeGridItem& gridItem) {
    if (!permissionShowDiscovery->CanExecute()) {
        return;
    }
    const Ref<MergeHUDOverlay> overlay = MergeHUDOverlay::Instance;
    SceneObject* book = overlay ? overlay->GetTransform(HUDEnum::Collection) : nullptr;
    // With no overlay, or no collection part in it, the picture has nowhere to land, so the header
    // is skipped as well.
    if (!book) {
        return;
    }
    overlay->ActivePart(HUDEnum::Collection);

    // A reward of nothing carries the picture.
    const Vector3 position = gridItem.Object().Position();
    RewardMaster_FlyObjectPref& picture = RewardMaster::instance->GetRewardMasterFly().ShowRewardsInPosToPos(
        {ShopEnum::Gem, 0}, position, book->Position(), book, RewardFlyEnum::None);
    // The flight was started as a gem reward, so its icon has to be replaced with the item's
    // sprite afterwards.
    picture.ChangeIcon(itemHolder->GetItemSprite(gridItem.GetItemInfo()));
    picture.ChangeScale(flyScaleCurve);

    CollectionDiscoveryView::Create(*discoveryViewPref, discoveryViewParent.Get(), position + offsetShowDiscoveryIcon);
}
