/*
 * Turns a kind into its name and a group kind into the kinds it stands for, both from fixed
 * tables.
 */
#include "services/wallet/ShopEnum.hpp"

#include <array>

std::string ToString(ShopEnum type) {
    // A kind's number is its index here, so the order must match the enum and a new kind needs its
    // name in the same place.
    constexpr std::array kNames{"Gem",
                                "Coin",
                                "Heart",
                                "BoosterHammer",
                                "BoosterRowB",
                                "BoosterColumnB",
                                "BoosterShuffle",
                                "PowerUpRocket",
                                "PowerUpBomb",
                                "PowerUpDiscoBall",
                                "PowerUpAll",
                                "BoosterAll",
                                "PowerUpPropeller"};
    // A negative number turns into a huge index, so the one check below covers both ends; 99 gives
    // "99".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

std::span<const ShopEnum> MembersOf(ShopEnum type) {
    using enum ShopEnum;
    // Static, because the returned span only points at the array and must outlive the call.
    // PowerUpPropeller is not listed, so PowerUpAll does not include it.
    static constexpr std::array kPowerUps{PowerUpRocket, PowerUpBomb, PowerUpDiscoBall};
    static constexpr std::array kBoosters{BoosterHammer, BoosterRowB, BoosterColumnB, BoosterShuffle};
    switch (type) {
        case PowerUpAll:
            return kPowerUps;
        case BoosterAll:
            return kBoosters;
        default:
            return {};
    }
}
