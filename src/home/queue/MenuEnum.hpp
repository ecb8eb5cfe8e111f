/*
 * Numbers the home scene's menus and declares the lookup of their names.
 */
#pragma once

#include <string_view>

/// The menus of the home scene.
enum class MenuEnum {
    // Values count up from 0 in the order written, so an entry added or moved here needs the same
    // change in ToString's name table.
    None,
    PlayLevel,
    Collection,
    RateUs,
    Shop,
    ShopOfferWelcome,
    InfoMenu,
    HeartRefill,
    Chest,
    Delete,
    Settings,
    DailyReward,
    Update,
    PowerupBuy,
    SettingsLanguage,
    Profile,
    LivOpsVictoryRoad,
    LiveOpsVictoryRoadEntry,
    LivOpsHyperRush,
    LiveOpsHyperRushEntry,
    Gift,
    SeasonCollection,
    SeasonCollectionUnpacking,
    ShopBundleOffer1,
    ShopBundleOffer2,
    ShopBundleOffer3,
    ShopBundleOffer4,
    ShopBundleOffer5,
    Balloon,
    Rewarding,
    LeaderBoardWeekly,
};

std::string_view ToString(MenuEnum menu);
