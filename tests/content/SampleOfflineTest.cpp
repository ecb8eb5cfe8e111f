/*
 * Follows the offline reward from leaving the game to claiming it, once for each language.
 * OpenScene builds the canvas and points screen and stall at the new objects, while pausing,
 * Restart and the manual clock together act out the player's absence. The order matters: the clock
 * moves after the restart and before the scene opens, so the new scene finds the two hours already
 * gone.
 */
#include "content/sample/SampleOffline.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/offline/OfflineRewardDisplayer.hpp"
#include "kit/offline/OfflineRewardScreen.hpp"
#include "kit/offline/OfflineRewardScreenUIManager.hpp"
#include "kit/panels/Panels.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/NotificationCenter.hpp"
#include "platform/text/Localization.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;
using TamskAssets::Inventory::Inventory;
using TamskAssets::Inventory::ScriptableInventory;

/// The sample's offer, in a scene of its own: a canvas with the panel and the reminder, and a saved inventory.
class SampleOfflineTest : public GameTest {
protected:
    SampleOfflineTest() { OpenScene(); }

    // Called again after each Restart and after the canvas is destroyed, since screen and stall
    // would otherwise still refer to the old scene.
    void OpenScene() {
        auto& connected = Assets::Define<ScriptableInventory>("SampleInventory", [](ScriptableInventory&) {});
        SceneObject::Build("Canvas", nullptr, [&](SceneObject& root) {
            Widgets::AttachScreenCanvas(root, 0, CanvasMode::Overlay);
            auto& inventory = root.Add<Inventory>();
            auto& storing = root.Add<TamskAssets::Inventory::InventoryStoringManager>();
            // Each build uses the same key, so the inventory of a reopened scene shares its saved
            // entry with the one before it.
            storing.inventoryPrefsKey = "SampleInventory";
            root.Add<TamskAssets::Inventory::ScriptableInventoryConnector>().scriptableInventory = connected;
            screen = SampleOffline::AddOfflineRewardPanel(root, connected);
            SampleOffline::AddOfflineRewardReminder(root, connected);
            stall = inventory;
        });
        StepFrames();
    }

    // Asks whether the panel is active, because its object is there even when nothing is offered.
    bool IsOffered() const { return screen->Object().Get<OfflineRewardPanel>().IsActive; }
    OfflineRewardScreenUIManager& Ui() const { return screen->Object().Get<OfflineRewardScreenUIManager>(); }

    Ref<OfflineRewardScreen> screen;
    Ref<Inventory> stall;
};

TEST_F(SampleOfflineTest, TwoHoursAwayAreOfferedOnceAndPaidOnceInEitherLanguage) {
    for (const char* language : Localization::kLanguages) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Restart();
        OpenScene();
        // The clock has not been moved since the last scene, so there is no absence to reward.
        EXPECT_FALSE(IsOffered()) << "just back from the last round";

        // Pausing is what leaves the notification pending. Its title is compared in the current
        // language, which is why the language is set first.
        runtime->SetPaused(true);
        ASSERT_EQ(NotificationCenter::Current().Pending().size(), 1);
        EXPECT_EQ(NotificationCenter::Current().Pending()[0].title,
                  Localization::Translate("Kit/OfflineReward/NotificationTitle"));
        Restart();  // the player closes the game in the background, and comes back two hours later
        ManualClock::Current().Advance(TimeSpan::FromHours(2));
        OpenScene();
        ASSERT_TRUE(IsOffered());
        ASSERT_EQ(Ui().rewardDisplayers.size(), 2);
        EXPECT_FALSE(Ui().infoText->text.empty());

        // The amounts are read before the claim because coins may carry over from the pass before:
        // if that one ended with 120, this one has to end with 240.
        const int coins = stall->GetItemAmount(SampleOffline::kCoin);
        const int oranges = stall->GetItemAmount(SampleOffline::kOrange);
        StepSeconds(1.5f);
        // The second click must add nothing; if it paid again, the coins would rise by 240 instead
        // of 120.
        Ui().claimButton->onClick.Raise();
        Ui().claimButton->onClick.Raise();
        EXPECT_FALSE(IsOffered());
        EXPECT_EQ(stall->GetItemAmount(SampleOffline::kCoin), coins + 120);
        EXPECT_EQ(stall->GetItemAmount(SampleOffline::kOrange), oranges + 12);
        StepSeconds(1);

        // Takes the whole canvas away without a Restart, and the frames let it go before the next
        // one is built. The clock is not advanced by hours here, so a new offer would mean that
        // the claimed one came back.
        screen->Object().Parent()->Destroy();
        StepFrames();
        OpenScene();  // the next scene of the same run
        EXPECT_FALSE(IsOffered());
    }
}

}  // namespace
