#pragma once

class SceneObject;

namespace TamskAssets::Inventory {
class Inventory;
class ScriptableInventory;
}  // namespace TamskAssets::Inventory

/// What the player of the sample holds: one inventory in each level, saved across scenes and runs, that the offline
/// reward pays into and the stall's customers and shop pay in and out of, with its coins, oranges and chests on
/// the HUD.
namespace SampleInventory {

/// The shop's chest, as the inventory and its save name it.
constexpr const char* kChest = "chest";

/// The asset through which the rewards, the stall and the shop reach the inventory of the scene.
TamskAssets::Inventory::ScriptableInventory& Wallet();

/// The inventory, on `holder`, saved under "SampleInventory" on every change and connected to `Wallet()`.
TamskAssets::Inventory::Inventory& AddInventory(SceneObject& holder);

/// Three counters at the top of `canvas`, coins over oranges over chests, which follow what `inventory` holds and swell
/// a little at each change.
void AddInventoryHud(SceneObject& canvas, TamskAssets::Inventory::Inventory& inventory);

}  // namespace SampleInventory
