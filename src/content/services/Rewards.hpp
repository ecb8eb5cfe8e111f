#pragma once

#include "services/rewards/AddResourceHelper.hpp"
#include "services/rewards/ResourceReward.hpp"

/// Grants resources as images that fly to the HUD. The scene needs a camera canvas tagged "UICanvas".
AddResourceHelper& RewardGranter();

/// A reward item of so much of one resource.
ResourceReward& RewardOf(ShopEnum resource, int amount);
