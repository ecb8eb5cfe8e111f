/*
 * Picks a kind by adding up the weights until the running sum reaches a random draw.
 */
#include "services/rewards/RandomResourceRewardScriptable.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Random.hpp"

ShopEnum RandomResourceRewardScriptable::GetRandomResourceType() const {
    if (resourceChanceList.empty()) {
        Fail("{} has no resources to choose from", Name());
    }
    float total = 0;
    for (const ResourceChanceClass& entry : resourceChanceList) {
        total += entry.chance;
    }
    const float drawn = Random::Range(0.0f, total);
    float reached = 0;
    for (const ResourceChanceClass& entry : resourceChanceList) {
        reached += entry.chance;
        // With chances 1 and 3 the total is 4: a draw of 0.5 takes the first entry, 2.5 the
        // second.
        if (drawn <= reached) {
            return entry.type;
        }
    }
    return resourceChanceList.back().type;
}
