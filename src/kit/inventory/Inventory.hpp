#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/storage/OrderedMap.hpp"

#include <string>
#include <string_view>

class SceneObject;

namespace TamskAssets::Inventory {

/// Counts of named items, held by a player or a container. Every change is told with the item, its old and new
/// amounts and where it came from, so that a display can fly an icon from there. An item that falls to 0 stays
/// listed.
class Inventory : public Component {
public:
    /// With the item's name, its old amount, its new amount and the object the change came from, if any.
    Event<const std::string&, int, int, Ref<SceneObject>> ItemValueChangedEvent;
    OrderedMap<int> InventoryItems;
    /// All that was ever added, less all that was removed.
    int ItemsCount = 0;

    /// Any amount, also one below 0.
    void Add(std::string_view itemName, int amount, Ref<SceneObject> originTransform);
    void Add(std::string_view itemName, int amount) { Add(itemName, amount, nullptr); }
    void Add(std::string_view itemName, Ref<SceneObject> originTransform) { Add(itemName, 1, originTransform); }
    /// Nothing happens where the item holds less than `amount`.
    void Remove(std::string_view itemName, int amount, Ref<SceneObject> originTransform);
    void Remove(std::string_view itemName, int amount) { Remove(itemName, amount, nullptr); }
    void Remove(std::string_view itemName, Ref<SceneObject> originTransform) { Remove(itemName, 1, originTransform); }

    /// False, with `amount` 0, where none is held.
    bool HasItem(std::string_view itemName, int& amount) const;
    int GetItemAmount(std::string_view itemName) const;
};

/// An item that a display shows.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual std::string ItemName() const = 0;
};

}  // namespace TamskAssets::Inventory
