/*
 * Saves and restores the inventory found through its object, and connects an asset to such an
 * inventory. Restored amounts go in through Inventory::Add, so they raise the change event and add
 * to what is already there: 5 saved and 2 held give 7. Without an inventory nothing is loaded or
 * saved.
 */
#include "kit/inventory/InventoryStoring.hpp"

#include "kit/inventory/Inventory.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace TamskAssets::Inventory {

void InventoryStoringManager::HandleCreated() {
    m_inventory = Object().Find<Inventory>();
    if (m_inventory && saveOnInventoryChanges) {
        // The handler is in place before LoadValue runs, so each item restored there triggers a
        // save too. LoadValue has parsed the stored text by then, so these writes do not disturb
        // its loop.
        m_inventory->ItemValueChangedEvent.Add(*this, [this] { SaveValue(); });
    }
    LoadValue();
}

void InventoryStoringManager::LoadValue() {
    if (!m_inventory || !SaveStore().HasKey(inventoryPrefsKey)) {
        return;
    }
    const auto saved = TryFromJsonText<OrderedMap<int>>(SaveStore().GetString(inventoryPrefsKey));
    if (!saved) {
        Log::Warning("The inventory saved under {} cannot be read, and is left as it is", inventoryPrefsKey);
        return;
    }
    for (const auto& [name, amount] : *saved) {
        m_inventory->Add(name, amount);
    }
}

void InventoryStoringManager::SaveValue() {
    if (m_inventory) {
        SaveStore().SetString(inventoryPrefsKey, ToJsonText(m_inventory->InventoryItems));
    }
}

void InventoryStoringManager::HandleApplicationPause(bool isPaused) {
    if (isPaused) {
        SaveValue();
    }
}

void InventoryStoringManager::HandleDestroyed() {
    SaveValue();
    if (m_inventory) {
        m_inventory->ItemValueChangedEvent.RemoveAll(*this);
    }
}

void ScriptableInventoryConnector::HandleCreated() {
    if (scriptableInventory) {
        scriptableInventory->ConnectedInventory = Object().Find<Inventory>();
    }
}

}  // namespace TamskAssets::Inventory
