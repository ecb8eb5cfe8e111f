#include "services/rewards/OwedResources.hpp"

#include "platform/storage/KeyValueStore.hpp"
#include "services/saved/SavedCount.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

namespace OwedResources {
namespace {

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
        if (const int owed = SaveStore().GetInt(KeyOf(resource)); owed != 0) {
            Add(resource, -owed);
            wallet.AddAmount(resource, owed, 0);
        }
    }
}

}  // namespace OwedResources
