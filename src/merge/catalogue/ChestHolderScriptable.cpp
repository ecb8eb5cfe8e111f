/*
 * Fills a chest by drawing from the catalogue until it has enough different chains, then by
 * repeating earlier draws.
 */
#include "merge/catalogue/ChestHolderScriptable.hpp"

#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>

std::vector<MergeItemInfoClass> ChestHolderScriptable::GetChestItems() const {
    // At least one, so that `drawn` is never empty when it is picked from.
    const int wantedChains = std::max(1, Math::RoundToInt(normalChestTypeChance.Evaluate(Random::Value())));
    std::vector<MergeItemInfoClass> items;
    std::vector<MergeItemInfoClass> drawn;
    int chains = 0;
    while (Lists::Count(items) < ChestItemCount) {
        if (chains >= wantedChains) {
            items.push_back(Random::Pick(drawn));
            continue;
        }
        const auto item = itemHolder->GetRandomItemInfo(1, ChestExceptionList);
        if (!item) {
            break;
        }
        // A repeated chain does not count as new but still enters `drawn`. After A, A, B with two
        // chains wanted, the other four items are picked from A, A, B, which favours A.
        chains += Lists::Contains(items, *item) ? 0 : 1;
        items.push_back(*item);
        drawn.push_back(*item);
    }
    return items;
}
