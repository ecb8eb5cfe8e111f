/*
 * Answers questions about merge items by finding the chain for a type and reading its levels,
 * prices and unlock conditions. Most lookups go through ChainOf, which logs an unknown type and
 * falls back to the first chain, so they always have a chain to work with. Random draws use only
 * mergable, unlocked chains, and CreateItem limits a level before it builds the item. What the
 * player has found is recorded through the chains, while locks depend on the match-3 level, the
 * stars and the highest world.
 */
#include "merge/catalogue/MergeItemHolderScriptable.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>
#include <array>

namespace {

constexpr int kDiscountStep = 5;

/// A level beyond either end of the list has the price of that end.
int PriceAt(const std::vector<int>& prices, int level) {
    // With prices {10, 25, 60}, level 0 costs 10 and level 9 costs 60.
    return prices.empty() ? 0 : prices[Math::Clamp(level, 1, Lists::Count(prices)) - 1];
}

}  // namespace

int MergeItemHolderScriptable::TotalMergeCount() const {
    return fixMergeStarCount == 0 ? 0 : saveInt_star->intValue() / fixMergeStarCount;
}

const MergeItemHolderClass* MergeItemHolderScriptable::GetItemPack(MergeItemEnum type) const {
    const auto found = std::ranges::find(mergeItems, type, &MergeItemHolderClass::type);
    return found == mergeItems.end() ? nullptr : &*found;
}

const MergeItemHolderClass& MergeItemHolderScriptable::ChainOf(const MergeItemInfoClass& info) const {
    if (const MergeItemHolderClass* chain = GetItemPack(info.type)) {
        return *chain;
    }
    Log::Error("item type NOT found; type.{0} lv.{1}", ToString(info.type), info.level);
    // An empty catalogue has no chain to fall back on, and `at` then throws.
    return mergeItems.at(0);
}

Ref<Sprite> MergeItemHolderScriptable::GetItemSprite(MergeItemInfoClass& info) const {
    const MergeItemHolderClass& chain = ChainOf(info);
    if (info.level < 1 || info.level > chain.MaxLevel()) {
        Log::Error("item level NOT found; type.{0} lv.{1}", ToString(info.type), info.level);
        // Done before the sprite lookup, whose own clamp would turn level 0 into the first level
        // instead of the last.
        info.level = chain.MaxLevel();
    }
    return chain.GetLevelSprite(info.level);
}

Ref<Sprite> MergeItemHolderScriptable::GetItemSprite(const MergeItemInfoClass& info) const {
    // The copy takes any correction, so the caller's value stays as it was. Being non-const, it
    // also selects the other overload; passing `info` itself would call this one again without
    // end.
    MergeItemInfoClass copy = info;
    return GetItemSprite(copy);
}

int MergeItemHolderScriptable::GetMaxLevelInt(const MergeItemInfoClass& info) const {
    return ChainOf(info).MaxLevel();
}

bool MergeItemHolderScriptable::IsItemMax(const MergeItemInfoClass& info) const {
    return info.level == GetMaxLevelInt(info);
}

bool MergeItemHolderScriptable::IsMaxCrystal(const MergeItemInfoClass& info) const {
    return info.type == MergeItemEnum::Crystal && IsItemMax(info);
}

MergeItemInfoClass MergeItemHolderScriptable::GetUpgradeInfo(const MergeItemInfoClass& info) const {
    // An item at the top stays there: in a chain of 8 levels, 7 becomes 8 and 8 remains 8. Callers
    // that need to know whether an upgrade exists should ask IsItemMax.
    return {info.type, Math::Clamp(info.level + 1, 1, GetMaxLevelInt(info))};
}

bool MergeItemHolderScriptable::IsItemLock(MergeItemEnum type) const {
    const MergeItemHolderClass& chain = ChainOf({type});
    // One unmet condition is enough to lock the chain, and reaching a threshold exactly meets it.
    // A chain with unlockLevel 10 is locked at level 9 and passes this test at level 10.
    return playMatch3Holder->GetLevelNum() < chain.unlockLevel || saveInt_star->intValue() < chain.starOpen ||
           MergeDataWorldProgress.HighestUnlockedWorld() < chain.worldOpen;
}

std::optional<MergeItemInfoClass> MergeItemHolderScriptable::GetRandomItemInfo(
    int level, const std::vector<MergeItemEnum>& exceptionList) const {
    std::vector<MergeItemEnum> candidates;
    for (const MergeItemHolderClass& chain : mergeItems) {
        if (chain.isMergable && !IsItemLock(chain.type) && !Lists::Contains(exceptionList, chain.type)) {
            candidates.push_back(chain.type);
        }
    }
    if (candidates.empty()) {
        Log::Error("ERROR: random itemInfo NOT find lv.{0}", level);
        return std::nullopt;
    }
    // The level is passed on unchecked, so it may exceed what the picked chain has; CreateItem
    // limits it later.
    return MergeItemInfoClass{Random::Pick(candidates), level};
}

MergeGridItem& MergeItemHolderScriptable::CreateItem(MergeItemInfoClass& info, SceneObject* parent) const {
    // Written back to the caller's record too, so that record and item agree on the level.
    info.level = Math::Clamp(info.level, 1, GetMaxLevelInt(info));
    return MergeGridItem::Create(GetItemTemplate(info), info, parent);
}

MergeGridItem& MergeItemHolderScriptable::CreateItem(const MergeItemInfoClass& info, SceneObject* parent) const {
    MergeItemInfoClass copy = info;
    return CreateItem(copy, parent);
}

MergeGridItem& MergeItemHolderScriptable::GetItemTemplate(const MergeItemInfoClass& info) const {
    const Ref<MergeGridItem>& own = ChainOf(info).GridItemTemplate;
    return own ? *own : GridItemDefault();
}

int MergeItemHolderScriptable::GetSellPrice(const MergeItemInfoClass& info) const {
    const std::vector<int>& own = ChainOf(info).uniqueSellPrices;
    // A chain's own list replaces the shared one entirely. If it has two prices, level 5 takes the
    // second of them, not the shared price for level 5.
    return PriceAt(own.empty() ? sellPrices : own, info.level);
}

MergeItemHolderScriptable::BuyPrice MergeItemHolderScriptable::GetItemBuyPrice(MergeItemRarity rarity,
                                                                               int level) const {
    if (rarity != MergeItemRarity::Normal && rarity != MergeItemRarity::Special) {
        // Only logged: an undeclared rarity goes on to use the special prices.
        Log::Error("ERROR: new itemRarity need to declare {0}", static_cast<int>(rarity));
    }
    const std::vector<int>& prices = rarity == MergeItemRarity::Normal ? normalItemBuyPrices : specialItemBuyPrices;
    const int price = PriceAt(prices, level);
    const float base = static_cast<float>(level) * static_cast<float>(PriceAt(prices, 1));
    // A level outside the list gets the price of the nearest end and no discount. The test for
    // zero also protects the division below.
    if (base == 0 || !Lists::HasIndex(prices, level - 1)) {
        return {price, 0};
    }
    const float saving = (base - static_cast<float>(price)) / base;
    return {price, Math::CeilToInt(saving / kDiscountStep) * kDiscountStep};
}

bool MergeItemHolderScriptable::IsNewCollectionItem(const MergeItemInfoClass& info) const {
    const MergeItemHolderClass* chain = GetItemPack(info.type);
    // An unknown chain is not news and records nothing; the fallback of ChainOf would mark the
    // wrong chain as found.
    if (!chain || chain->IsItemUnlocked(info.level)) {
        return false;
    }
    // Asking changes the answer: the next call for the same item returns false.
    chain->SetItemUnlocked(info.level);
    return true;
}

bool MergeItemHolderScriptable::HasCollectionGift_AllItems() const {
    return std::ranges::any_of(mergeItems, &MergeItemHolderClass::HasCollectionGift);
}

bool MergeItemHolderScriptable::HasCollectionGift_OneWorldItems(int world) const {
    return std::ranges::any_of(mergeItems, [world](const MergeItemHolderClass& chain) {
        return chain.worldOpen == world && chain.HasCollectionGift();
    });
}

void MergeItemHolderScriptable::ValidateData() const {
    for (const MergeItemHolderClass& chain : mergeItems) {
        // GetItemPack returns the first match, so a later chain with the same type could not be
        // reached by type. Each chain that shares a type logs its own line, with its name to tell
        // them apart.
        if (std::ranges::count(mergeItems, chain.type, &MergeItemHolderClass::type) > 1) {
            Log::Error("ERROR: type is used many times {0} {1}", ToString(chain.type), chain.itemName.term);
        }
    }
}

void MergeItemHolderScriptable::Fake_OrderMergeItems() {
    std::ranges::stable_sort(mergeItems, {}, [](const MergeItemHolderClass& chain) {
        // Arrays compare from left to right, and `!isMergable` is 0 for mergable chains, which
        // puts them first. Then {0, 1, 12, 0} comes before {0, 2, 3, 0}, as the world outweighs
        // the level. The sort also decides which chain is first and so serves as ChainOf's
        // fallback.
        return std::array<int, 4>{!chain.isMergable, chain.worldOpen, chain.unlockLevel, chain.starOpen};
    });
}
