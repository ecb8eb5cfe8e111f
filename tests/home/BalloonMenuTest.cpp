/*
 * Runs balloon offers through the real home scene: buying one, closing its menu early, and letting
 * offers run out. The fixture stores two offers before the scene starts, and the tests drive the
 * menu by taps and by moving the clock.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/Store.hpp"
#include "home/menus/MergeMenu_Balloon.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "platform/core/Clock.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/balloons/BubbleMaster_Balloon.hpp"
#include "support/HomeTest.hpp"

namespace {

/// The whole home scene, with one balloon that has an hour left and one that has three.
class BalloonMenuTest : public HomeTest {
protected:
    BalloonMenuTest() {
        // The clock, the content, the store and the saved offers must be ready before Start(),
        // because the scene builds its balloons from them.
        ManualClock::Current().SetUtcNow(DateTime(2030, 1, 10, 12, 0));
        RegisterContent();
        InstallStore();
        SaveStore().SetInt("levelIndex", 5);
        SaveStore().SetString("BalloonSoActiveBundles", R"({"list": [
            {"uid": "a", "product": {"productId": "balloon_4"}, "itemInfo": {"level": 4}, "end": "2030-01-10 13:00"},
            {"uid": "b", "product": {"productId": "balloon_5"}, "itemInfo": {"level": 5}, "end": "2030-01-10 15:00"}]})");
        runtime->Start(SceneNames::kHome);
        StepSeconds(3);
    }

    MergeMenu_Balloon& OpenFirstBalloon() {
        // Opens the menu for whichever balloon is found first, so at least one must still be in
        // the scene.
        Scenes::Find<BubbleMaster_Balloon>()->CallOpenMenu(*Scenes::Find<MergeBubblePref_Balloon>());
        StepSeconds(0.5f);
        return *Scenes::Find<MergeMenu_Balloon>();
    }
};

TEST_F(BalloonMenuTest, APurchaseThatIsConfirmedAfterTheMenuHasClosedIsStillDelivered) {
    MergeMenu_Balloon& menu = OpenFirstBalloon();
    Tap("BuyBalloon");
    // Closing comes between the request and its confirmation, so delivery cannot depend on an open
    // menu.
    menu.MenuClose();
    Tap("ConfirmPurchase");
    StepSeconds(2);

    EXPECT_TRUE(Shows("StorageBubble"));
    ASSERT_EQ(BalloonOffers().ActiveBundles().list.size(), 1U);
    EXPECT_EQ(BalloonOffers().ActiveBundles().list.front().uid, "b");
}

TEST_F(BalloonMenuTest, ItClosesWhenItsOwnBalloonRunsOutButNotForOneThatItShowedBefore) {
    const auto passTwoHours = [this] {
        ManualClock::Current().Advance(TimeSpan::FromHours(2));
        StepSeconds(2);
    };
    // The menu has shown the 13:00 balloon when the clock reaches 14:00. Opened again for the one
    // ending at 15:00, it must ignore the earlier expiry, and it closes once the clock reads
    // 16:00.
    OpenFirstBalloon().MenuClose();
    passTwoHours();

    const MergeMenu_Balloon& menu = OpenFirstBalloon();
    EXPECT_TRUE(menu.IsOpen());
    passTwoHours();
    EXPECT_FALSE(menu.IsOpen());
}

}  // namespace
