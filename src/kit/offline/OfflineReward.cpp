/*
 * Turns a ratio into a whole amount through one shared rounding, and pays by adding that amount to
 * the connected inventory under the item's name.
 */
#include "kit/offline/OfflineReward.hpp"

#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Math.hpp"

namespace Kit {
namespace {

int Share(int maxCount, float share) {
    // A most of 5 at a share of 0.5 gives 2.5, which rounds to 2.
    return Math::RoundToInt(static_cast<float>(maxCount) * share);
}

}  // namespace

int OfflineRewardCalculator_Linear::GetCount(float ratio) const {
    return Share(maxCount, ratio);
}

int OfflineRewardCalculator_Curve::GetCount(float ratio) const {
    // The curve's value is not clamped here: 1.5 on a most of 10 gives 15.
    return Share(maxCount, curve.Evaluate(ratio));
}

int OfflineRewardCalculator_Linear_Level::GetCount(float ratio) const {
    return Share(maxCount, ratio);
}

void OfflineReward_TamskInventory::Apply_Internal(int count) {
    if (!targetInventory || !targetInventory->ConnectedInventory) {
        // The other rewards are still paid.
        Failures::Report("ERROR: no inventory is connected for the offline reward " + Name() + " of " + itemName);
        return;
    }
    targetInventory->ConnectedInventory->Add(itemName, count);
}

}  // namespace Kit
