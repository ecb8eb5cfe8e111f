/*
 * Keeps the amounts, the running total and the change event in step. Add and Remove write the
 * amount and the total first and raise the event last, so handlers already read the new state.
 */
#include "kit/inventory/Inventory.hpp"

namespace TamskAssets::Inventory {

void Inventory::Add(std::string_view itemName, int amount, Ref<SceneObject> originTransform) {
    int& held = InventoryItems[itemName];
    const int old = held;
    held = old + amount;
    ItemsCount += amount;
    ItemValueChangedEvent.Raise(std::string(itemName), old, old + amount, originTransform);
}

void Inventory::Remove(std::string_view itemName, int amount, Ref<SceneObject> originTransform) {
    const int* held = InventoryItems.Find(itemName);
    // Taking 5 from 3 changes nothing and raises no event, while taking 3 from 3 leaves 0.
    if (!held || *held < amount) {
        return;
    }
    const int old = *held;
    InventoryItems[itemName] = old - amount;
    ItemsCount -= amount;
    ItemValueChangedEvent.Raise(std::string(itemName), old, old - amount, originTransform);
}

bool Inventory::HasItem(std::string_view itemName, int& amount) const {
    const int* held = InventoryItems.Find(itemName);
    amount = held ? *held : 0;
    // An amount below 0, which Add allows, also gives true.
    return amount != 0;
}

int Inventory::GetItemAmount(std::string_view itemName) const {
    const int* held = InventoryItems.Find(itemName);
    return held ? *held : 0;
}

}  // namespace TamskAssets::Inventory
