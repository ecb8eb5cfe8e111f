/*
 * Pays out a gem bag: on creation it subscribes to the item's state changes and writes the amount,
 * and the Clicked state removes the item, credits the gems and shows the toast.
 */
#include "merge/items/MergeGridItem_GemBag.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/text/Text.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <string>

void MergeGridItem_GemBag::HandleCreated() {
    _gridItem->OnChangeItemStateEvent.Add(*this, &MergeGridItem_GemBag::ChangeState);
    amountText->SetText(std::to_string(resourceAmount));
}

void MergeGridItem_GemBag::ChangeState(ItemStateEnum state, ItemExtraEnum) {
    if (state != ItemStateEnum::Clicked) {
        return;
    }
    _gridItem->RemoveAndDestroyItem();
    // The last argument is the minutes, which a plain amount of gems leaves at 0.
    resourceHolder->AddAmount(ShopEnum::Gem, resourceAmount, 0);
    ToastManager::TryShowToast(clickToast, {{"AMOUNT", std::to_string(resourceAmount)}});
}
