#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <map>
#include <string>
#include <vector>

class SceneObject;

namespace TamskAssets::Inventory {

class IInventoryItem;
class Inventory;

/// Shows the amount of one item.
class InventoryItemUI : public Component {
public:
    virtual const IInventoryItem& InventoryItem() const = 0;
    /// With where the change came from, if anywhere, so that an icon may fly from there.
    virtual void OnValueUpdated(int oldValue, int newValue, Ref<SceneObject> originTransform) = 0;
    /// With the amount held when the display starts.
    virtual void OnInit(int amount) = 0;
};

/// Keeps the displays of an inventory's items up to date: each hears of its own item's changes. Where two displays
/// show the same item, the later one in the list does.
class InventoryUIManager : public Component {
public:
    std::vector<Ref<InventoryItemUI>> inventoryItemUIs;
    std::map<std::string, Ref<InventoryItemUI>, std::less<>> itemUIs;

    virtual Inventory* m_inventory() const = 0;
    virtual void AddItemUI(InventoryItemUI& itemUI);
    virtual void OnUpdateValue(const std::string& itemName, int oldValue, int newValue,
                               Ref<SceneObject> originTransform);

protected:
    void HandleStarted() override;
};

}  // namespace TamskAssets::Inventory
