#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"

#include <vector>

class MergeItemHolderScriptable;

/// Draws what a chest holds: a handful of first-level items from only a few chains, so that some of them merge.
class ChestHolderScriptable : public Asset {
public:
    static constexpr int ChestItemCount = 7;

    Ref<MergeItemHolderScriptable> itemHolder;
    std::vector<MergeItemEnum> ChestExceptionList;
    /// From a chance of 0 to 1 to the number of different chains to aim for.
    AnimationCurve normalChestTypeChance;

    /// Empty when no chain is unlocked.
    std::vector<MergeItemInfoClass> GetChestItems() const;
};
