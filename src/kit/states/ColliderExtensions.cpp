/*
 * Looks up a collider's inventory in a shared map first and searches its object only on a miss,
 * storing what it finds.
 */
#include "kit/states/ColliderExtensions.hpp"

#include "kit/inventory/Inventory.hpp"
#include "platform/physics/Collider.hpp"

namespace TamskAssets::Extensions {

Inventory::Inventory* ColliderExtensions::GetInventory(Collider& other) {
    auto& known = *inventroyDic;
    const Ref<Collider> key = other;
    if (const auto entry = known.find(key); entry != known.end()) {
        // An inventory removed from a collider that stays is searched for again.
        if (Inventory::Inventory* inventory = entry->second.Get()) {
            return inventory;
        }
        // Erased now because emplace would not replace an entry that is still there.
        known.erase(entry);
    }
    auto* inventory = other.Object().Find<Inventory::Inventory>();
    // A miss is not stored, so an inventory added later is still found.
    if (inventory) {
        DropGoneColliders();
        known.emplace(key, *inventory);
    }
    return inventory;
}

void ColliderExtensions::DropGoneColliders() {
    std::erase_if(*inventroyDic, [](const auto& entry) { return !entry.first; });
}

}  // namespace TamskAssets::Extensions
