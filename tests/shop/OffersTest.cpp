/*
 * Checks how offers reach the player: buttons built from the remote record, balloons released by
 * merges, the icon grid of a displayer and the rescue banner. The first two tests start the full
 * home scene, so saved values and remote offers have to be in place before the runtime starts. The
 * last two build only the object they examine.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/Offers.hpp"
#include "content/shop/ShopParts.hpp"
#include "content/shop/Store.hpp"
#include "home/hud/HUDButton_ShopBundleOffer.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Scenes.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"
#include "shop/side-menu/BundleOfferController_SideMenu.hpp"
#include "support/GameTest.hpp"

using testing::ElementsAre;

using OffersTest = GameTest;

TEST_F(OffersTest, FiveOffersShowAtMostAndOutliveTheRecordThatTheyCameFrom) {
    RegisterContent();
    SaveStore().SetInt("levelIndex", 29);
    std::vector<ShopResourceBundle>& offers = RemoteShopBundleOffer().value.offers;
    // Seven copies of one authored offer become uids 0 to 6, with matching positions so that the
    // order on screen is known.
    offers.assign(7, AuthoredOffers().front());
    for (int i = 0; ShopResourceBundle & offer : offers) {
        offer.uid = std::to_string(i);
        offer.hudIndex = offer.menuIndex = i++;
    }
    // Offer 1 counts as bought and gives up its place, so 0, 2, 3, 4 and 5 fill the five places
    // and 6 is left out.
    ShopCatalogue().SetPurchasedList({{"1"}});

    runtime->Start(SceneNames::kHome);
    StepFrames(2);
    // The buttons are read only after their source is emptied, so they must hold their own copy of
    // the bundle.
    offers.clear();

    std::vector<std::string> shown;
    for (const auto* button : Scenes::FindAll<HUDButton_ShopBundleOffer>()) {
        shown.push_back(button->Bundle().Uid());
    }
    EXPECT_THAT(shown, ElementsAre("0", "2", "3", "4", "5"));
}

TEST_F(OffersTest, AMergeInTheGardenSoonerOrLaterReleasesABalloonForItsItem) {
    RegisterContent();
    runtime->Start(SceneNames::kHome);
    StepFrames(2);
    const MergeItemInfoClass merged{MergeItemEnum::Item1, 4};

    // Stops at the first balloon, which is why exactly one is expected below. The limit of 100
    // keeps the loop finite if none ever comes.
    for (int merge = 0; merge < 100 && BalloonOffers().ActiveBundles().list.empty(); ++merge) {
        HomeEvents().OnMergeHappenEvent.Raise(Vector3(100, 50, 0), merged);
    }

    const auto balloons = Scenes::FindAll<MergeBubblePref_Balloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->BalloonBundle().itemInfo, merged);
    EXPECT_EQ(balloons[0]->BalloonBundle().pos, Vector3(100, 50, 0));
}

TEST_F(OffersTest, IconsStandInCentredRowsWithGroupedKindsSpeltOut) {
    auto& displayer = AddOfferDisplayer(SceneObject::Create("Menu"), Widgets::Sized(400, 200));
    displayer.displayerSo = Assets::Create<ShopBundleOfferDisplayerScriptable>();
    // Reads the children anew on each call, as Show changes which icons there are.
    const auto places = [&] {
        std::vector<Vector2> found;
        for (SceneObject* icon : displayer.resourceParent->Children()) {
            found.push_back(icon->Rect().AnchoredPosition());
        }
        return found;
    };

    displayer.Show(std::vector<ShopResourceClass>(17), RewardFlyEnum::None);
    // Sixteen icons fill a 4 x 4 grid of 100 x 50 cells in the 400 x 200 area, so the last one is
    // centred at (150, -75). The seventeenth has no cell and stays at the origin.
    EXPECT_EQ(places()[15], Vector2(150, -75));
    EXPECT_EQ(places()[16], Vector2(0, 0)) << "beyond the largest grid";

    ShopResourceBundle bundle;
    bundle.resources = {{ShopEnum::PowerUpAll, 2}};
    displayer.Show(bundle, RewardFlyEnum::None);
    // The grouped kind expands to three icons. In cells of 200 x 100 two fill the upper row, and
    // the third is centred alone in the lower one.
    EXPECT_THAT(places(), ElementsAre(Vector2(-100, 50), Vector2(100, 50), Vector2(0, -50)));
}

TEST_F(OffersTest, TheRescueOfferIsForPlayersFromLevelTenWhoAreShortOfHearts) {
    InstallStore();
    SceneObject& screen =
        SceneObject::Build("Screen", nullptr, [](SceneObject& root) { AddRescueOffer(root, Widgets::Fill()); });
    // Switching the screen off and on makes the menu judge the offer again for the new level. The
    // children of viewParent are the banners shown.
    const auto bannersAtLevel = [&](int level) {
        SaveStore().SetInt("levelIndex", level - 1);
        screen.SetActive(false);
        screen.SetActive(true);
        return screen.FindInChildren<BundleOfferController_SideMenu>()->viewParent->ChildCount();
    };

    EXPECT_EQ(bannersAtLevel(10), 0);
    Hearts().RemoveHeart();
    EXPECT_EQ(bannersAtLevel(9), 0);
    EXPECT_EQ(bannersAtLevel(10), 1);
    // Adds no hearts, only time with them, and that alone is enough for the player not to count as
    // short.
    Wallet().AddAmount(ShopEnum::Heart, 0, 15);
    EXPECT_EQ(bannersAtLevel(10), 0);
}
