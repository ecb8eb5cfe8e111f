#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Ref.hpp"
#include "platform/text/LocalizedString.hpp"

#include <string>
#include <vector>

class MergeGridItem;
class Sprite;

/// One chain of the catalogue, with the saved record of which of its levels the player has found.
class MergeItemHolderClass {
public:
    MergeItemEnum type = MergeItemEnum::Item1;
    LocalizedString itemName;
    /// Whether chests and offers may draw it. The merge rule itself looks only at levels.
    bool isMergable = false;
    int starOpen = 0;
    int unlockLevel = 0;
    int worldOpen = 1;
    /// One for each level.
    std::vector<Ref<Sprite>> sprites;
    Ref<MergeGridItem> GridItemTemplate;
    std::vector<int> uniqueSellPrices;

    int MaxLevel() const { return static_cast<int>(sprites.size()); }
    Ref<Sprite> GetLevelSprite(int level) const;

    std::string ItemUnlockKey(int level) const;
    std::string ItemRewardKey(int level) const;
    bool IsItemUnlocked(int level) const;
    bool IsRewardCollected(int level) const;
    void SetItemUnlocked(int level) const;
    void SetRewardCollected(int level) const;
    /// Whether some level has been found whose reward still waits in the collection book.
    bool HasCollectionGift() const;
};
