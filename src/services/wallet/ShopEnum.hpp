#pragma once

#include <span>
#include <string>

/// The kinds of resource a player can own. The numbers appear in remote records.
enum class ShopEnum {
    Gem = 0,
    Coin = 1,
    Heart = 2,
    BoosterHammer = 3,
    BoosterRowB = 4,
    BoosterColumnB = 5,
    BoosterShuffle = 6,
    PowerUpRocket = 7,
    PowerUpBomb = 8,
    PowerUpDiscoBall = 9,
    PowerUpAll = 10,
    BoosterAll = 11,
    PowerUpPropeller = 12,
};

/// The kind's name; its number for a value that has none.
std::string ToString(ShopEnum type);

/// The kinds that `type` stands for; none when it is a kind of its own.
std::span<const ShopEnum> MembersOf(ShopEnum type);
