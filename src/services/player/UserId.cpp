#include "services/player/UserId.hpp"

#include "platform/core/Random.hpp"
#include "platform/storage/KeyValueStore.hpp"

std::string UserId::Value() {
    if (!SaveStore().HasKey(SaveKey)) {
        SaveStore().SetString(SaveKey, Random::Guid());
        // The analytics services know the player by it from the first frame on.
        SaveStore().FlushAtFrameEnd();
    }
    return SaveStore().GetString(SaveKey);
}
