/*
 * Registers the first instance for others to reach and puts its canvas on the reward layer.
 */
#include "home/rewards/RewardMaster.hpp"

#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/ui/Canvas.hpp"

void RewardMaster::HandleCreated() {
    if (!instance) {
        instance = *this;
    }
    masterCanvas->SetOverrideSorting(true);
    masterCanvas->sortingOrder = layerHolder->layerRewarding2;
}
