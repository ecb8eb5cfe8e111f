#include "services/rewards/OwedResources.hpp"

#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/saved/SavedCount.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

namespace OwedResources {
namespace {

/// Far more than all the grants that could be in flight at once: the largest holds ten thousand.
constexpr int kMostOwed = 1'000'000;

std::string KeyOf(ShopEnum resource) {
    return "OwedResource" + ToString(resource);
}

}  // namespace

void Add(ShopEnum resource, int amount) {
    const std::string key = KeyOf(resource);
    if (const int owed = AddToSavedCount(SaveStore().GetInt(key), amount); owed != 0) {
        SaveStore().SetInt(key, owed);
    } else {
        SaveStore().DeleteKey(key);
    }
    SaveStore().FlushAtFrameEnd();
}

void PayAll(ResourceHolder& wallet) {
    for (int kind = 0; kind <= static_cast<int>(ShopEnum::PowerUpPropeller); ++kind) {
        const ShopEnum resource{kind};
        const int owed = SaveStore().GetInt(KeyOf(resource));
        if (owed == 0) {
            continue;
        }
        // A flight only ever leaves something owed, and never that much: a tally below nothing or beyond the bound was
        // damaged, and paying it would empty or flood the wallet.
        if (owed < 0 || owed > kMostOwed) {
            Log::Warning("Dropping a damaged tally of {} owed {}", owed, ToString(resource));
            SaveStore().DeleteKey(KeyOf(resource));
            SaveStore().FlushAtFrameEnd();
            continue;
        }
        Add(resource, -owed);
        wallet.AddAmount(resource, owed, 0);
    }
}

}  // namespace OwedResources
