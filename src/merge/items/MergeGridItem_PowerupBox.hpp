#pragma once

#include "platform/scene/Component.hpp"

class MergeGridItem;
class RandomResourceRewardScriptable;
class ResourceHolderScriptable;

/// A box that merges like any other item, and at its top level turns into a random powerup by itself.
class MergeGridItem_PowerupBox : public Component {
public:
    Ref<MergeGridItem> _gridItem;
    Ref<ResourceHolderScriptable> resourceHolder;
    float delayToReward = 0;
    Ref<RandomResourceRewardScriptable> randomResourceReward_powerup;

    void HandleStarted() override;

private:
    void PayOut();
};
