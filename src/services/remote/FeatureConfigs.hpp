#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonRecord.hpp"

#include <string>
#include <vector>

/// Switches and unlock levels that are tried out on groups of players.
struct ABTestConfig {
    int liveOpsStartLevelVictoryRoad = 11;
    int liveOpsStartLevelHyperRush = 15;
    bool showPlayMenuPowerUpsTutorial = true;
    bool activeDogHelp = true;
    bool activeStartStoryChoice = false;

    JSON_RECORD(liveOpsStartLevelVictoryRoad, liveOpsStartLevelHyperRush, showPlayMenuPowerUpsTutorial, activeDogHelp,
                activeStartStoryChoice)
};

/// A gift of the bundle `ShopUid` to one player.
struct GiftPackConfig {
    std::string PlayerUid;
    std::string ShopUid;
    std::string GiftUid;

    JSON_RECORD(PlayerUid, ShopUid, GiftUid)
};

struct GiftConfig {
    std::vector<GiftPackConfig> allGifts;

    JSON_RECORD(allGifts)
};

/// Where, for whom and how often adverts are offered.
struct MonetizeConfig {
    bool rewardedAdsEnabled = true;
    int adsUnlockLevel_Minimum = 11;
    int adsUnlockLevel_PlayMenu = 12;
    bool hideForPurchasers_PlayMenu = true;
    int adsUnlockLevel_ExtraMove = 12;
    bool hideForPurchasers_ExtraMoves = true;
    int adsUnlockLevel_HeartFill = 12;
    bool hideForPurchasers_HeartRefill = true;
    int adLimit_5Min = 3;
    int adLimit_Hour = 10;
    int adLimit_Day = 30;
    bool interstitialAdsEnabled = false;
    int adsUnlockLevel_Interstitial = 50;
    bool hideForPurchasers_Interstitial = true;
    int interstitialCooldownAfterRewardedMinutes = 5;
    int interstitialLevelGapWin = 1;
    int interstitialLevelGapPlayed = 2;
    int interstitialMinimumIntervalMinutes = 3;
    int interstitialLimitPerDay = 10;

    JSON_RECORD(rewardedAdsEnabled, adsUnlockLevel_Minimum, adsUnlockLevel_PlayMenu, hideForPurchasers_PlayMenu,
                adsUnlockLevel_ExtraMove, hideForPurchasers_ExtraMoves, adsUnlockLevel_HeartFill,
                hideForPurchasers_HeartRefill, adLimit_5Min, adLimit_Hour, adLimit_Day, interstitialAdsEnabled,
                adsUnlockLevel_Interstitial, hideForPurchasers_Interstitial, interstitialCooldownAfterRewardedMinutes,
                interstitialLevelGapWin, interstitialLevelGapPlayed, interstitialMinimumIntervalMinutes,
                interstitialLimitPerDay)
};

struct ShopConfig {
    JSON_RECORD()
};

struct SmallConfig_RateUs {
    /// The levels after which the prompt may open.
    std::vector<int> autoOpenLevels;
    int winStreakNeeded = 0;

    JSON_RECORD(autoOpenLevels, winStreakNeeded)
};

/// A downloaded picture that the start-up scene shows between two UTC dates.
struct SmallConfig_StartBackground {
    std::string name = "unknown";
    std::string imageUrl;
    std::string start = "2020-10-25 00:00";
    std::string end = "2020-10-26 00:00";

    DateTime startDate() const;
    DateTime endDate() const;
    bool FinishedShowTime() const;
    bool IsShowTime() const;
    /// Close enough to its start to be worth downloading.
    bool NearToShowTime() const;

    JSON_RECORD(name, imageUrl, start, end)
};

/// Settings too small for a record of their own.
struct SmallConfig {
    SmallConfig_RateUs rateUS;
    std::vector<SmallConfig_StartBackground> startBackgrounds;
    std::vector<int> levelJumps;
    bool canShowLeaderBoardWeekly = true;
    std::string managerKey;

    JSON_RECORD(rateUS, startBackgrounds, levelJumps, canShowLeaderBoardWeekly, managerKey)
};

/// Who is offered, or forced to take, a newer version.
struct UpdateConfig {
    bool isOptional = false;
    bool isForced = false;
    /// Application versions or player uids.
    std::vector<std::string> optionalList;
    std::vector<std::string> forcedList;
    /// Fragments of application versions.
    std::vector<std::string> forcedContainsList;
    std::string url;

    JSON_RECORD(isOptional, isForced, optionalList, forcedList, forcedContainsList, url)
};
