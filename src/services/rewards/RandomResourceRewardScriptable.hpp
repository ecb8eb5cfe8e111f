#pragma once

#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

class ResourceHolderScriptable;

struct ResourceChanceClass {
    ShopEnum type = ShopEnum::Gem;
    float chance = 0;
};

/// A weighted choice among kinds of resource.
class RandomResourceRewardScriptable : public Asset {
public:
    Ref<ResourceHolderScriptable> resourceHolder;
    /// Must not be empty.
    std::vector<ResourceChanceClass> resourceChanceList;

    ShopEnum GetRandomResourceType() const;
};
