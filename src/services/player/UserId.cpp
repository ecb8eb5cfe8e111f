#include "services/player/UserId.hpp"

#include "platform/core/Random.hpp"
#include "platform/storage/KeyValueStore.hpp"

std::string UserId::Value() {
    if (!SaveStore().HasKey(SaveKey)) {
        SaveStore().SetString(SaveKey, Random::Guid());
    }
    return SaveStore().GetString(SaveKey);
}
