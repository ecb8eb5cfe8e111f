/*
 * Adds and removes items in an inventory and follows the effects outwards: to its change event, to
 * the text saved in the key-value store, to the displays of single items and to an asset that
 * refers to it. What is loaded is added to what the inventory already holds, so the tests fill it
 * before its storing component is attached. Saving happens on a change, on a pause or when the
 * storing component goes, depending on how it is set up.
 */
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/inventory/InventoryUI.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>

namespace {

using namespace TamskAssets::Inventory;
using testing::ElementsAre;

class Item final : public IInventoryItem {
public:
    explicit Item(std::string name) : name_(std::move(name)) {}
    std::string ItemName() const override { return name_; }

private:
    std::string name_;
};

/// Writes down what it is told.
class CountDisplay final : public InventoryItemUI {
public:
    Item item{"coin"};
    std::vector<std::string> told;

    const IInventoryItem& InventoryItem() const override { return item; }
    void OnValueUpdated(int oldValue, int newValue, Ref<SceneObject> origin) override {
        // The origin is optional, and its part of the text is left out when a change names none.
        told.push_back(fmt::format("{} to {}{}", oldValue, newValue, origin ? " from " + origin->Name() : ""));
    }
    void OnInit(int amount) override { told.push_back(fmt::format("starts at {}", amount)); }
};

class Displays final : public InventoryUIManager {
public:
    Ref<Inventory> inventory;
    // Gives null until a test sets the reference, so that is done while the object is being built.
    Inventory* m_inventory() const override { return inventory.Get(); }
};

class InventoryTest : public GameTest {
protected:
    /// An inventory saved under "Stall", with what it is to hold before it loads.
    Inventory& AddStoredInventory(const std::function<void(Inventory&)>& before = [](Inventory&) {}) {
        return Spawn<Inventory>([&](Inventory& inventory) {
            // Runs before the storing is added, so these items are held when the saved ones
            // arrive.
            before(inventory);
            auto& storing = inventory.Object().Add<InventoryStoringManager>();
            storing.inventoryPrefsKey = "Stall";
            storing.saveOnInventoryChanges = true;
        });
    }

    std::vector<std::string> changes;
};

TEST_F(InventoryTest, AddsAndRemovesWhatIsHeldAndTellsOfEveryChange) {
    auto& inventory = Spawn<Inventory>();
    SceneObject& tree = SceneObject::Build("Tree", nullptr, [](SceneObject&) {});
    inventory.ItemValueChangedEvent.Add(
        inventory, [&](const std::string& name, int old, int now, Ref<SceneObject> from) {
            changes.push_back(fmt::format("{} {}>{}{}", name, old, now, from ? " " + from->Name() : ""));
        });

    // Oranges go 0, 3, 4. Taking 5 of 4, or any of no pears, is refused whole and raises no event,
    // so four changes are told and not six.
    inventory.Add("orange", 3, tree);
    inventory.Add("orange", tree);
    inventory.Remove("orange", 5);  // more than held
    inventory.Remove("pear", 1);    // none held
    inventory.Remove("orange", 4);
    inventory.Add("pear", -2);  // as asked

    // Starts at a value no answer here would give, so the 0 read below must have been written by
    // the call.
    int amount = -1;
    EXPECT_FALSE(inventory.HasItem("orange", amount));
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(inventory.HasItem("plum", amount));
    EXPECT_EQ(inventory.GetItemAmount("pear"), -2);
    // Adds up the amounts and not the kinds: no oranges and -2 pears make -2.
    EXPECT_EQ(inventory.ItemsCount, -2);
    EXPECT_THAT(changes, ElementsAre("orange 0>3 Tree", "orange 3>4 Tree", "orange 4>0", "pear 0>-2"));
}

TEST_F(InventoryTest, SavesItsItemsInOrderAndAddsWhatWasSavedToWhatItHolds) {
    auto& inventory = AddStoredInventory();
    inventory.Add("coin", 3);
    inventory.Add("seed", 2);
    inventory.Remove("coin", 3);
    // An item used up keeps its entry, at 0.
    EXPECT_EQ(SaveStore().GetString("Stall"), R"({"coin":0,"seed":2})");

    SaveStore().SetString("Stall", R"({"coin":5})");
    auto& loaded = AddStoredInventory([](Inventory& fresh) { fresh.Add("coin", 2); });
    EXPECT_EQ(loaded.GetItemAmount("coin"), 7);
    // 2 held and 5 saved make 7, and the sum is written back with no further change from the test.
    // Loading that replaced the amount would leave 5.
    EXPECT_EQ(SaveStore().GetString("Stall"), R"({"coin":7})");
}

TEST_F(InventoryTest, SavesWhenTheGamePausesAndWhenItsStoringGoesThoughNotAtEveryChange) {
    auto& storing = Spawn<InventoryStoringManager>([](InventoryStoringManager& storing) {
        storing.Object().Add<Inventory>();
        storing.inventoryPrefsKey = "Stall";
    });
    auto& inventory = storing.Object().Get<Inventory>();
    inventory.Add("coin", 2);
    // Saving on changes was not switched on for this one, so the store must still be empty.
    EXPECT_FALSE(SaveStore().HasKey("Stall"));
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_EQ(SaveStore().GetString("Stall"), R"({"coin":2})");

    inventory.Add("seed", 1);
    // Removes the storing component alone; the inventory beside it is still there to be read for
    // the last save.
    storing.DestroyImmediately();
    EXPECT_EQ(SaveStore().GetString("Stall"), R"({"coin":2,"seed":1})");
}

TEST_F(InventoryTest, KeepsWhatItHoldsWhereTheSavedTextCannotBeRead) {
    // An array that is never closed, so there is nothing to add and the two coins have to survive
    // the attempt.
    SaveStore().SetString("Stall", "[1,2");
    auto& inventory = AddStoredInventory([](Inventory& fresh) { fresh.Add("coin", 2); });
    EXPECT_EQ(inventory.GetItemAmount("coin"), 2);
}

TEST_F(InventoryTest, ADisplayStartsAtItsItemsAmountAndHearsOnlyOfItsOwnItem) {
    auto& inventory = Spawn<Inventory>([](Inventory& inventory) { inventory.Add("coin", 4); });
    auto& display = Spawn<CountDisplay>();
    auto& displays = Spawn<Displays>([&](Displays& displays) {
        displays.inventory = inventory;
        displays.inventoryItemUIs = {display};
    });
    // Gives the displays their start, which tells each the current amount before any change is
    // made.
    StepFrames();
    inventory.Add("coin", 1, displays.Object());
    // Must leave no trace, as the one display stands for the coin.
    inventory.Add("seed", 1);
    EXPECT_THAT(display.told, ElementsAre("starts at 4", "4 to 5 from Test object"));
}

TEST_F(InventoryTest, AnAssetReachesTheInventoryOfItsConnector) {
    auto& asset = Assets::Create<ScriptableInventory>();
    auto& inventory = Spawn<Inventory>([&](Inventory& inventory) {
        // The asset is set during the build, so the connector has it when it comes to life.
        inventory.Object().Add<ScriptableInventoryConnector>().scriptableInventory = asset;
    });
    EXPECT_EQ(asset.ConnectedInventory.Get(), &inventory);
}

}  // namespace
