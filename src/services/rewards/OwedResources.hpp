#pragma once

#include "services/wallet/ShopEnum.hpp"

class ResourceHolder;

/// A saved tally of what has been granted but is still flying to the wallet. It reaches the disk in the same flush as
/// the wallet does, so a game that is killed in mid-flight can pay the rest at its next start.
namespace OwedResources {

/// A negative amount takes off what has been paid.
void Add(ShopEnum resource, int amount);
void PayAll(ResourceHolder& wallet);

}  // namespace OwedResources
