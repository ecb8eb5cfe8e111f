/*
 * Finds the sprites of one chain and keeps two saved flags for each level: found, and reward
 * collected. The flags live in the save store under keys built from the chain's name and the
 * level, so the object itself holds no progress. A gift is waiting while some level has the first
 * flag without the second.
 */
#include "merge/catalogue/MergeItemHolderClass.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/analytics/AnalyticsManager.hpp"

#include <fmt/format.h>

using DrelkAssets::Analytics::AnalyticsManager;

Ref<Sprite> MergeItemHolderClass::GetLevelSprite(int level) const {
    if (level < 1 || level > MaxLevel()) {
        Log::Error("level sprite NOT found  type.{0} lv.{1}", ToString(type), level);
    }
    // A wrong level still gives a picture: 0 gives the first and one past the end gives the last.
    // A chain without sprites makes `at` throw.
    return sprites.at(Math::Clamp(level, 1, MaxLevel()) - 1);
}

std::string MergeItemHolderClass::ItemUnlockKey(int level) const {
    // Level 3 of Crystal gives "itemUnlockCrystal3". Changing the format or a chain's name would
    // lose sight of flags already saved.
    return fmt::format("itemUnlock{0}{1}", ToString(type), level);
}

std::string MergeItemHolderClass::ItemRewardKey(int level) const {
    return fmt::format("rewardCollected{0}{1}", ToString(type), level);
}

bool MergeItemHolderClass::IsItemUnlocked(int level) const {
    return SaveStore().GetBool(ItemUnlockKey(level));
}

bool MergeItemHolderClass::IsRewardCollected(int level) const {
    return SaveStore().GetBool(ItemRewardKey(level));
}

void MergeItemHolderClass::SetItemUnlocked(int level) const {
    // Tested before the flag is written, so the analytics event is sent only the first time.
    if (!IsItemUnlocked(level)) {
        AnalyticsManager::TrackDesignEvent(fmt::format("MergeItem:{0}:Unlock", ToString(type)));
    }
    SaveStore().SetBool(ItemUnlockKey(level), true);
}

void MergeItemHolderClass::SetRewardCollected(int level) const {
    if (!IsRewardCollected(level)) {
        AnalyticsManager::TrackDesignEvent(fmt::format("MergeItem:{0}:RewardCollected", ToString(type)));
    }
    SaveStore().SetBool(ItemRewardKey(level), true);
}

bool MergeItemHolderClass::HasCollectionGift() const {
    for (int level = 1; level <= MaxLevel(); ++level) {
        if (IsItemUnlocked(level) && !IsRewardCollected(level)) {
            return true;
        }
    }
    return false;
}
