/*
 * Tests the stall from both sides of its counter: customers who queue, pay and move up, and
 * upgrades bought with the coins. Both share one wallet, an inventory tied by a connector to the
 * asset that the stall and its panels are given, so a sale or a purchase shows up as a change in
 * its coins. The queue runs by stepping time, while the upgrade rows are read as text right after
 * a click.
 */
#include "content/sample/SampleStall.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/panels/Panels.hpp"
#include "kit/upgrades/UpgradeValueDataDisplayer.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "support/UiTest.hpp"

namespace {

using namespace SampleStall;
using TamskAssets::Inventory::Inventory;
using TamskAssets::Inventory::ScriptableInventory;
using testing::ElementsAre;

class SampleStallTest : public UiTest {
protected:
    SampleStallTest() {
        // The upgrade rows are compared word for word in English, so the language has to be fixed.
        Localization::SetLanguage(Localization::kEnglish);
        wallet = Spawn<Inventory>([&](Inventory& inventory) {
            auto& connector = inventory.Object().Add<TamskAssets::Inventory::ScriptableInventoryConnector>();
            connector.scriptableInventory = walletAsset;
        });
    }

    /// The texts of an upgrade row's lines.
    static std::vector<std::string> Lines(std::string_view row) {
        std::vector<std::string> texts;
        for (SceneObject* line : Scenes::FindNamed(std::string(row))->FindChild("Lines")->Children()) {
            texts.push_back(line->Get<Kit::UpgradeValueDataDisplayer>().text->text);
        }
        return texts;
    }

    // Member initializers run before the constructor's body, so the asset exists by the time the
    // connector there needs it.
    ScriptableInventory& walletAsset = Assets::Create<ScriptableInventory>();
    Ref<Inventory> wallet;
};

TEST_F(SampleStallTest, TheKeeperServesTheFrontCustomerAndThoseBehindMoveUp) {
    SceneObject* built = nullptr;
    // The stall is handed out through a pointer because it is made inside the building function,
    // as a part of the orchard.
    SceneObject::Build("Orchard", nullptr, [&](SceneObject& orchard) { built = &AddStall(orchard, {}, walletAsset); });
    SceneObject& stall = *built;
    const auto& queue = *stall.FindChild("Line")->Find<CustomerQueue>();
    ASSERT_TRUE(StepUntil([&] { return queue.WaitingCount() == 3; }, 20)) << "the line never grows";
    // Held before the first customer is served, since the queue's indexes shift as soon as someone
    // leaves.
    const Ref<StallCustomer> second = queue.waitingItems[1];
    const auto& keeper = *stall.FindChild("Keeper")->Find<StallKeeper>();

    ASSERT_TRUE(StepUntil([&] { return keeper.served == 1; }, 10));
    EXPECT_EQ(wallet->GetItemAmount(kCoin), BagPrice().CurrentValue());
    // Front gives null while the next customer is still walking up, so the wait ends on arrival at
    // the counter.
    ASSERT_TRUE(StepUntil([&] { return queue.Front() != nullptr; }, 5)) << "the next one never reaches the counter";
    EXPECT_EQ(queue.Front(), second.Get());
    EXPECT_EQ(second->Object().Position(), stall.FindChild("Line/Spot 0")->Position());
}

TEST_F(SampleStallTest, BuyingAnUpgradeTakesItsPriceAndShowsTheNextStep) {
    SceneObject::Build("Stall", &canvas->Object(), [&](SceneObject& root) {
        root.Rect().Stretch();
        AddStallPanels(root, walletAsset);
    });
    // Enough for the first step, which costs 15 and leaves 5, but not for the second at 40.
    wallet->Add(kCoin, 20);
    Kit::ShoppingPanel::ShowPanel();
    Kit::UpgradePanel::ShowPanel();
    StepFrames();
    // The bracket holds the change: 1.8 minus 2.4 is -0.6. After the purchase the old next value
    // becomes the current one.
    EXPECT_THAT(Lines("ServeTime"), ElementsAre("Seconds a bag: 2.4, then 1.8 (<color=#1E8C3A>-0.6</color>)"));

    Scenes::FindNamed("ServeTime")->FindChild("Buy")->Get<Button>().onClick.Raise();
    EXPECT_EQ(wallet->GetItemAmount(kCoin), 5);
    EXPECT_EQ(ServeTime().CurrentValue(), 1.8f);
    EXPECT_THAT(Lines("ServeTime"), ElementsAre("Seconds a bag: 1.8, then 1.3 (<color=#1E8C3A>-0.5</color>)"));
    StepFrames();
    EXPECT_FALSE(Scenes::FindNamed("ServeTime")->FindChild("Buy")->Get<Button>().Interactable()) << "5 coins of 40";

    // Raises the upgrade to its last step without the buy button. The panel is then closed and
    // opened again so that its row shows the new state.
    ServeTime().FullUpgrade();
    Kit::UpgradePanel::HidePanel();
    Kit::UpgradePanel::ShowPanel();
    // With no further step, the line loses its second value and the button is hidden, not merely
    // disabled.
    EXPECT_THAT(Lines("ServeTime"), ElementsAre("Seconds a bag: 0.9"));
    EXPECT_FALSE(Scenes::FindNamed("ServeTime")->FindChild("Buy")->IsActiveSelf());
}

}  // namespace
