#pragma once

#include "merge/catalogue/MergeData_WorldProgress.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"

#include <optional>
#include <vector>

class MergeGridItem;
class PlayMatch3HolderScriptable;
class SaveIntScriptable;
class SceneObject;
class Sprite;

/// The catalogue of merge items: every chain, when it unlocks, and what its items cost, sell for and pay.
class MergeItemHolderScriptable : public Asset {
public:
    struct BuyPrice {
        int price = 0;
        int discount = 0;
    };

    std::vector<MergeItemHolderClass> mergeItems;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<MergeGridItem> _gridItemDefault;
    /// From a cell to its neighbour along each axis of the board.
    Vector3 rowDirection;
    Vector3 columnDirection;
    Ref<SaveIntScriptable> saveInt_star;
    MergeData_WorldProgress MergeDataWorldProgress;
    int fixMergeStarCount = 10;
    std::vector<int> sellPrices;
    int FoundItemGemReward = 0;
    std::vector<int> normalItemBuyPrices;
    std::vector<int> specialItemBuyPrices;

    const std::vector<MergeItemHolderClass>& GetMergeItems() const { return mergeItems; }
    MergeGridItem& GridItemDefault() const { return *_gridItemDefault; }
    Vector3 RowVector() const { return rowDirection; }
    Vector3 ColumnVector() const { return columnDirection; }
    int TotalMergeCount() const;

    // --- Chains and levels ---

    /// Null for a chain that the catalogue lacks.
    const MergeItemHolderClass* GetItemPack(MergeItemEnum type) const;
    /// A level that the chain does not have is replaced, in `info` too, by its last one.
    Ref<Sprite> GetItemSprite(MergeItemInfoClass& info) const;
    Ref<Sprite> GetItemSprite(const MergeItemInfoClass& info) const;
    static bool IsItemsSame(const MergeItemInfoClass& a, const MergeItemInfoClass& b) { return a == b; }
    static bool IsItemsSameForMerge(const MergeItemInfoClass& a, const MergeItemInfoClass& b) { return a == b; }
    static bool IsItemsSameType(const MergeItemInfoClass& a, const MergeItemInfoClass& b) { return a.type == b.type; }
    int GetMaxLevelInt(const MergeItemInfoClass& info) const;
    bool IsItemMax(const MergeItemInfoClass& info) const;
    bool IsMaxCrystal(const MergeItemInfoClass& info) const;
    MergeItemInfoClass GetUpgradeInfo(const MergeItemInfoClass& info) const;
    bool IsItemLock(MergeItemEnum type) const;
    std::optional<MergeItemInfoClass> GetRandomItemInfo(int level,
                                                        const std::vector<MergeItemEnum>& exceptionList = {}) const;

    // --- Items on the board ---

    /// First limits the level, in `info` too, to those of the chain.
    MergeGridItem& CreateItem(MergeItemInfoClass& info, SceneObject* parent) const;
    MergeGridItem& CreateItem(const MergeItemInfoClass& info, SceneObject* parent) const;
    MergeGridItem& GetItemTemplate(const MergeItemInfoClass& info) const;

    // --- Prices and rewards ---

    int GetSellPrice(const MergeItemInfoClass& info) const;
    BuyPrice GetItemBuyPrice(MergeItemRarity rarity, int level) const;
    /// Records the item as found, and says whether that is news.
    bool IsNewCollectionItem(const MergeItemInfoClass& info) const;
    int GetFoundRewardAmount(const MergeItemInfoClass& info) const { return FoundItemGemReward * info.level; }
    int GetStarAmount(const MergeItemInfoClass&) const { return fixMergeStarCount; }
    bool HasCollectionGift_AllItems() const;
    bool HasCollectionGift_OneWorldItems(int world) const;

    // --- Authoring ---

    void ValidateData() const;
    /// Puts the chains in the order in which the player meets them.
    void Fake_OrderMergeItems();

private:
    /// The first chain stands in for one that the catalogue lacks, as a save from another version may name.
    const MergeItemHolderClass& ChainOf(const MergeItemInfoClass& info) const;
};
