#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/RunState.hpp"

#include <unordered_map>

class Collider;

namespace TamskAssets::Inventory {
class Inventory;
}

namespace TamskAssets::Extensions {

/// Finds the inventory of whatever a trigger touched, searching each collider's object once.
class ColliderExtensions {
public:
    /// The inventories found so far. A collider is known by its identity, never by its address, so that a new one
    /// where a destroyed one stood is searched afresh; entries of gone colliders are dropped as new ones come.
    static inline RunState<std::unordered_map<Ref<Collider>, Ref<Inventory::Inventory>>> inventroyDic;

    /// The inventory on the collider's own object, or null.
    static Inventory::Inventory* GetInventory(Collider& other);

private:
    static void DropGoneColliders();
};

}  // namespace TamskAssets::Extensions
