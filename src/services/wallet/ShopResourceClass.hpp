#pragma once

#include "platform/storage/JsonRecord.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

/// One granted resource: a count of it, a period of unlimited use, or both.
struct ShopResourceClass {
    ShopEnum type = ShopEnum::Gem;
    int count = 0;
    int minutes = 0;

    bool operator==(const ShopResourceClass&) const = default;
    JSON_RECORD(type, count, minutes)
};

struct ShopResourceGroup {
    std::vector<ShopResourceClass> resources;
};

/// What one day of the daily reward grants.
struct ShopResourceGroupClass {
    std::vector<ShopResourceClass> resourList;
};

struct ShopResourcePriceClass {
    ShopEnum _type = ShopEnum::Gem;
    int price = 0;
};
