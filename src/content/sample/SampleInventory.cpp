/*
 * Sets up a level's inventory and the counters that show it. The inventory, its saving and its
 * link to the Wallet() asset sit on one holder, so that whoever pays in or out needs just the
 * asset. The HUD takes the inventory itself, so make that first; a counter names its item through
 * InventoryItem() and receives amounts through OnInit() and OnValueUpdated().
 */
#include "content/sample/SampleInventory.hpp"

#include "content/sample/SampleOffline.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/inventory/InventoryUI.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Assets.hpp"

#include <fmt/format.h>

using namespace Widgets;
using TamskAssets::Inventory::IInventoryItem;
using TamskAssets::Inventory::Inventory;
using TamskAssets::Inventory::InventoryItemUI;
using TamskAssets::Inventory::InventoryUIManager;
using TamskAssets::Inventory::ScriptableInventory;

namespace SampleInventory {
namespace {

// Saved inventories are found by this key, so changing it leaves earlier saves unread.
constexpr const char* kSaveKey = "SampleInventory";
constexpr Vector2 kCounterSize{300, 96};
// From centre to centre: counters 96 high are left 20 apart.
constexpr float kCounterGap = 116;
// Has to match the list in AddInventoryHud(), as the column's height is worked out from it.
constexpr int kCounters = 3;
/// Of the column of counters, below the settings' gear.
constexpr float kHudTop = -144;
constexpr float kSwellSeconds = 0.3f;

class NamedItem final : public IInventoryItem {
public:
    std::string name;

    std::string ItemName() const override { return name; }
};

/// One counter of the HUD: the amount of its item, which swells as it changes.
class ItemCounter final : public InventoryItemUI {
public:
    NamedItem item;
    Ref<Text> amount;
    Ref<ClipPlayer> swell;

    const IInventoryItem& InventoryItem() const override { return item; }
    // The first amount appears without a swell, which is kept for changes.
    void OnInit(int held) override { Show(held); }
    void OnValueUpdated(int, int newValue, Ref<SceneObject>) override {
        Show(newValue);
        if (swell) {
            swell->Play("Swell");
        }
    }

private:
    void Show(int held) { amount->SetText(fmt::format("{}", held)); }
};

/// The HUD's counters, listening to the inventory of the level.
class HudCounters final : public InventoryUIManager {
public:
    Ref<Inventory> inventory;

    // Null until AddInventoryHud() has set the inventory, right after adding this component.
    Inventory* m_inventory() const override { return inventory ? inventory.Get() : nullptr; }
};

ItemCounter& AddItemCounter(SceneObject& parent, const char* item, std::string_view icon, Box box) {
    Text& amount = AddCounter(parent, item, icon, box);
    SceneObject& whole = WholeOf(amount);
    auto& counter = whole.Add<ItemCounter>();
    counter.item.name = item;
    counter.amount = amount;
    counter.swell = whole.Add<ClipPlayer>(Clip("Swell").Scale(Keys::Pulse(1, 1.15f, kSwellSeconds)));
    // Keeps the swell at its own pace while the game's time is slowed or stopped.
    counter.swell->unscaledTime = true;
    return counter;
}

/// The `index`th counter from the top.
Box CounterBox(int index) {
    return Top(0, -kCounterSize.y / 2 - kCounterGap * static_cast<float>(index), kCounterSize.x, kCounterSize.y);
}

}  // namespace

ScriptableInventory& Wallet() {
    // Nothing to fill in here: the connector in AddInventory() ties the asset to the level's
    // inventory.
    return Assets::Define<ScriptableInventory>("SampleInventory", [](ScriptableInventory&) {});
}

Inventory& AddInventory(SceneObject& holder) {
    auto& inventory = holder.Add<Inventory>();
    auto& storing = holder.Add<TamskAssets::Inventory::InventoryStoringManager>();
    storing.inventoryPrefsKey = kSaveKey;
    storing.saveOnInventoryChanges = true;
    holder.Add<TamskAssets::Inventory::ScriptableInventoryConnector>().scriptableInventory = Wallet();
    return inventory;
}

void AddInventoryHud(SceneObject& canvas, Inventory& inventory) {
    const float height = kCounterSize.y + kCounterGap * static_cast<float>(kCounters - 1);
    // The column is 96 + 2 * 116 = 328 high and placed by its centre, hence the half: -144 - 164 =
    // -308. Within it the counters' centres fall at -48, -164 and -280.
    SceneObject& hud = AddGroup(canvas, "Inventory", TopRight(-180, kHudTop - height / 2, kCounterSize.x, height));
    auto& counters = hud.Add<HudCounters>();
    counters.inventory = inventory;
    counters.inventoryItemUIs = {
        AddItemCounter(hud, SampleOffline::kCoin, "ui/icons/coin", CounterBox(0)),
        AddItemCounter(hud, SampleOffline::kOrange, "ui/icons/orange", CounterBox(1)),
        AddItemCounter(hud, kChest, "ui/icons/chest", CounterBox(2)),
    };
}

}  // namespace SampleInventory
