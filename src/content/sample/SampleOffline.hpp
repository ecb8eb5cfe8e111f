#pragma once

class SceneObject;

namespace Kit {
class OfflineRewardData;
class OfflineRewardScreen;
}  // namespace Kit

namespace TamskAssets::Inventory {
class ScriptableInventory;
}

/// The sample's reward for time away: a welcome-back panel that lists the coins and oranges earned while the player was
/// gone, fills a bar up to the share of the two paid hours and sends the prizes flying to the top of the screen as they
/// are claimed; and a reminder, as the game goes to the background, for when the two hours are up.
namespace SampleOffline {

/// The inventory's names of what the reward pays.
constexpr const char* kCoin = "Coin";
constexpr const char* kOrange = "Orange";

/// Coins in proportion to the time away and oranges that ripen faster towards its end, paid into the inventory that
/// `inventory` connects, for 15 minutes away and more, and no more after two hours. The first call of a run defines it.
Kit::OfflineRewardData& SampleOfflineRewards(TamskAssets::Inventory::ScriptableInventory& inventory);

/// The panel "OfflineReward", over all of `canvas`, which offers the reward as the scene starts, once a run. Its button
/// "ClaimOfflineReward" pays, and the prizes fly to the canvas's top right corner. The time away runs from when the
/// game last went to the background or quit; only the first panel of a run offers it, so an absence during which the
/// game kept running is never offered.
Kit::OfflineRewardScreen& AddOfflineRewardPanel(SceneObject& canvas,
                                                TamskAssets::Inventory::ScriptableInventory& inventory);

/// A notification manager under `parent`, with the offline reward's reminder beside it. A scene that has its own
/// manager needs only the reminder, on that manager's object.
void AddOfflineRewardReminder(SceneObject& parent, TamskAssets::Inventory::ScriptableInventory& inventory);

}  // namespace SampleOffline
