/*
 * Turns a menu value into its name by using its number as an index into a table, so the table must
 * keep the enum's order entry for entry.
 */
#include "home/queue/MenuEnum.hpp"

#include "platform/core/Lists.hpp"
#include "services/wallet/ShopEnum.hpp"

std::string_view ToString(MenuEnum menu) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "None", "PlayLevel", "Collection", "RateUs", "Shop", "ShopOfferWelcome", "InfoMenu", "HeartRefill", "Chest",
        "Delete", "Settings", "DailyReward", "Update", "PowerupBuy", "SettingsLanguage", "Profile", "LivOpsVictoryRoad",
        "LiveOpsVictoryRoadEntry", "LivOpsHyperRush", "LiveOpsHyperRushEntry", "Gift", "SeasonCollection",
        "SeasonCollectionUnpacking", "ShopBundleOffer1", "ShopBundleOffer2", "ShopBundleOffer3", "ShopBundleOffer4",
        "ShopBundleOffer5", "Balloon", "Rewarding", "LeaderBoardWeekly"};
    // clang-format on
    const int index = static_cast<int>(menu);
    // A number outside the table, such as -1 or 31, gives "Unknown" instead of reading past its
    // ends.
    return Lists::HasIndex(kNames, index) ? kNames[index] : "Unknown";
}
