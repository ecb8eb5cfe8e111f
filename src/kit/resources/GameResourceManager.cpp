/*
 * Gathers the scene's saved resources, wakes them in load order and finds one by its exact class.
 * Waking relies on the steps before it: a typed resource looks itself up through the live manager
 * as it wakes, so Instance and the full list must be in place by then. Destruction drops the
 * listeners, then the instance, after which lookups give null.
 */
#include "kit/resources/GameResourceManager.hpp"

#include "kit/resources/LevelNumber.hpp"
#include "kit/resources/SimpleGameResource.hpp"

#include <algorithm>

namespace Kit {

GameResourceBase* FindGameResource(const std::type_info& type) {
    return GameResourceManager::FindEventByType(type);
}

GameResourceBase* GameResourceManager::FindEventByType(const std::type_info& type) {
    if (!Instance) {
        return nullptr;
    }
    for (const Ref<GameResourceBase>& resource : Instance->dataSources) {
        if (auto* found = resource.Get(); found && typeid(*found) == type) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Ref<GameResourceBase>> GameResourceManager::ResourceFields() const {
    return {levelNumber};
}

void GameResourceManager::HandleCreated() {
    Instance = *this;
    for (const Ref<GameResourceBase>& resource : ResourceFields()) {
        if (resource) {
            dataSources.push_back(resource);
        }
    }
    // Stable, so resources of equal order wake in the order they were listed.
    std::ranges::stable_sort(dataSources, {},
                             [](const Ref<GameResourceBase>& resource) { return resource->InitOrder(); });
    for (const Ref<GameResourceBase>& resource : dataSources) {
        resource->OnAwake();
    }
}

void GameResourceManager::HandleDestroyed() {
    for (const Ref<GameResourceBase>& resource : dataSources) {
        resource->ClearEvents();
    }
    Instance = nullptr;
}

}  // namespace Kit
