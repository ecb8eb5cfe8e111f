/*
 * Passes each change of an inventory to the display of the item that changed, through a map from
 * item names to displays. HandleStarted subscribes, then registers each listed display and gives
 * it the amount held at that moment.
 */
#include "kit/inventory/InventoryUI.hpp"

#include "kit/inventory/Inventory.hpp"

namespace TamskAssets::Inventory {

void InventoryUIManager::HandleStarted() {
    Inventory* inventory = m_inventory();
    if (!inventory) {
        return;
    }
    inventory->ItemValueChangedEvent.Add(*this, &InventoryUIManager::OnUpdateValue);
    for (const Ref<InventoryItemUI>& itemUI : inventoryItemUIs) {
        if (itemUI) {
            AddItemUI(*itemUI);
            itemUI->OnInit(inventory->GetItemAmount(itemUI->InventoryItem().ItemName()));
        }
    }
}

void InventoryUIManager::AddItemUI(InventoryItemUI& itemUI) {
    // A later display of the same item takes the entry over, so the earlier one gets its OnInit
    // but no updates.
    itemUIs[itemUI.InventoryItem().ItemName()] = itemUI;
}

void InventoryUIManager::OnUpdateValue(const std::string& itemName, int oldValue, int newValue,
                                       Ref<SceneObject> originTransform) {
    const auto found = itemUIs.find(itemName);
    if (found != itemUIs.end() && found->second) {
        found->second->OnValueUpdated(oldValue, newValue, originTransform);
    }
}

}  // namespace TamskAssets::Inventory
