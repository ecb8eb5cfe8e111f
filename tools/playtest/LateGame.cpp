/*
 * Puts a saved game into states that would take long to reach by playing: a garden far along, the
 * last help level, live remote records or a running weekend offer. It does so by writing to the
 * store, the remote records file or the clock, and launches the home scene where only that scene
 * knows the keys or values needed. The saved level index counts from zero, so level numbers are
 * lowered by one on writing and raised by one on reading.
 */
#include "playtest/LateGame.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/shop/Catalogue.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "merge/world/MergeWorldHelper_ProgressRewarding.hpp"
#include "platform/core/Clock.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/vendors/GameAnalytics.hpp"
#include "playtest/Session.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/DifficultyConfigs.hpp"
#include "services/remote/FeatureConfigs.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/bundles/ShopBundleAddon.hpp"

#include <algorithm>

namespace {

/// The home scene is the only one to know what these are called.
std::vector<std::string> GardenProgressKeys() {
    std::vector<std::string> keys;
    // Inactive areas are searched too, so that none is missed for being switched off. An area is
    // marked finished only through one that follows it: where A leads to B and B to C, all three
    // are opened and A and B are finished, but the finished key of C is not listed.
    for (const MergeArea* area : Scenes::FindAll<MergeArea>(Search::IncludeInactive)) {
        keys.push_back(area->SaveKey_Open());
        if (const MergeArea* previous = area->GetAreaLockPrevious()) {
            keys.push_back(previous->SaveKey_Finished());
        }
    }
    for (const auto* step : Scenes::FindAll<DrelkAssets::Tutorial::MergeTutorialStep_Base>(Search::IncludeInactive)) {
        keys.push_back(step->saveKey());
    }
    return keys;
}

/// A player far along may have filled every cell with a finished item, which cannot be merged but only sold.
std::vector<std::pair<std::string, MergeItemInfoClass>> FinishedItemsForEmptyCells() {
    constexpr int kKinds = 6;
    std::vector<std::pair<std::string, MergeItemInfoClass>> items;
    for (const MergeGridCell* cell : Scenes::FindAll<MergeGridCell>(Search::IncludeInactive)) {
        if (!cell->HasItem()) {
            // The number of items so far picks the kind, so the kinds take turns: the first empty
            // cell gets kind 0, the sixth kind 5 and the seventh kind 0 again. Each item is of the
            // highest level that the catalogue gives for its kind.
            const auto kind = static_cast<MergeItemEnum>(static_cast<int>(items.size()) % kKinds);
            const MergeItemInfoClass finished{kind, MergeCatalogue().GetMaxLevelInt({kind, 1})};
            items.emplace_back(cell->saveKey_item(), finished);
        }
    }
    return items;
}

}  // namespace

void PrepareLateGame(Session& session, int level) {
    session.Launch(SceneNames::kHome);
    // The keys are kept as plain strings, since the objects that name them belong to the scene.
    // They are written once the game is closed, for the next launch to find.
    const std::vector<std::string> keys = GardenProgressKeys();
    session.Quit();
    for (const std::string& key : keys) {
        SaveStore().SetBool(key, true);
    }
    // The beds that open are cleared of what lay on them while they were closed.
    session.Launch(SceneNames::kHome);
    // This has to follow the second launch: cells cleared as their beds open would still have
    // counted as taken during the first, and would be left empty.
    const auto items = FinishedItemsForEmptyCells();
    session.Quit();
    for (const auto& [key, item] : items) {
        PrefJson::Save(item, key);
    }
    // For level 40 the store holds 39.
    SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, level - 1);
    for (const auto& [kind, count] : {std::pair{ShopEnum::Gem, 3000},
                                      {ShopEnum::Coin, 5000},
                                      {ShopEnum::Heart, 10},
                                      {ShopEnum::BoosterAll, 3},
                                      {ShopEnum::PowerUpAll, 3}}) {
        // Adds to what the wallet already holds, so preparing the same save twice gives 6000 gems,
        // not 3000.
        Wallet().AddAmount(kind, count, 0);
    }
    // One who has come this far has opened chests enough (more than the 20 of a beginner) to be spared the hints about
    // them, which would otherwise point at a chest that a full garden has no room to open.
    constexpr int kChestsOpened = 60;
    // A count that is already higher is kept.
    ChestsOpened().SetIntValue(std::max(ChestsOpened().intValue(), kChestsOpened));
    session.Quit();
}

int ProgressRewardLevel(Session& session) {
    session.Launch(SceneNames::kHome);
    // The number is copied before the quit, as the object that holds it belongs to the scene.
    const int level = Scenes::Find<MergeWorldHelper_ProgressRewarding>(Search::IncludeInactive)->rewardLevel;
    session.Quit();
    return level;
}

void ReachLastHelpLevel() {
    HelpLevels::HelpLevelsData& helpLevels = HelpLevelList();
    // With help levels 30, 12 and 21, sorting gives 12, 21 and 30: the saved index becomes 29, so
    // that level 30 is next, and 21 is set as the last help level. With a single help level, 0 is
    // set instead. The list must not be empty.
    std::vector<int> levels;
    for (const auto& help : helpLevels.levelDatasAndNumbers) {
        levels.push_back(help.levelNumber);
    }
    std::ranges::sort(levels);
    SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, levels.back() - 1);
    helpLevels.SetLastHelpLevelNumber(levels.size() > 1 ? levels[levels.size() - 2] : 0);
}

void PublishRemoteRecords(Session& session, const Json& records) {
    // The file is written as a whole, so a call has to pass every record that should be in it.
    WriteWholeFile(session.Options().dataFolder / GameAnalytics::kRemoteConfigFile, records.ToString());
}

void StartLiveOperations(Session& session, bool listsTester) {
    const std::string player = PlayerRecord().GetPlayerUid();
    // The records are built around the level that comes next. With a saved index of 39, the move
    // count, the difficulty shift and the interstitial ads are set for level 40, the rating prompt
    // for 41 and the level jump for 42.
    const int level = SaveStore().GetInt(PlayMatch3HolderScriptable::levelIndexSaveKey) + 1;
    const GiftConfig gifts{{{.PlayerUid = player, .ShopUid = "gems_pouch", .GiftUid = "thanks"}}};
    const LevelConfig levels{.levelDatas = {{.level = level, .move = 30}},
                             .levelDifficultyShifts = {{.level = level, .shift = -0.1f}}};
    const MonetizeConfig ads{.hideForPurchasers_PlayMenu = false,
                             .hideForPurchasers_ExtraMoves = false,
                             .hideForPurchasers_HeartRefill = false,
                             .interstitialAdsEnabled = true,
                             .adsUnlockLevel_Interstitial = level,
                             .hideForPurchasers_Interstitial = false};
    const SmallConfig small{
        .rateUS = {.autoOpenLevels = {level + 1}},
        .startBackgrounds = {{.name = "bygone"}},
        .levelJumps = {level + 2},
        .managerKey = listsTester ? player + "," + SaveStore().GetString("SaveStringProfileName") : std::string()};
    PublishRemoteRecords(session, Json::Object({
                                      {"Gift", ToJson(gifts)},
                                      {"Levels", ToJson(levels)},
                                      {"Monetize", ToJson(ads)},
                                      {"SmallData", ToJson(small)},
                                      {"Update", ToJson(UpdateConfig{.isOptional = true})},
                                  }));
    // Those that earlier rounds floated and that have flown are cleared, so that a fresh one is floated where none is
    // left.
    BalloonOffers().RemoveFromActiveBundles("");
    // If a balloon is still active, none is added.
    while (BalloonOffers().ActiveBundles().list.empty()) {
        BalloonOffers().AddActiveBundle({}, {.level = BalloonOffers().shopBalloonProductList.front().level});
    }
}

void ReachWeekend() {
    const auto& weekend = Assets::Load<ShopBundleAddon_Schedule>("WeekendSchedule");
    if (!weekend.IsActiveNowUtc()) {
        // Sets the clock an hour into a later round, clear of its very edge: from a start on
        // Friday at 10:00 and a cycle of 7 days, it becomes 11:00 on the Friday after. If the
        // offer is already running, the clock is left alone.
        ManualClock::Current().SetUtcNow(weekend.StartTime().AddDays(weekend.repeatCycleDays).AddHours(1));
    }
}
