/*
 * Opens the shop menu by home events, by direct calls and by tab buttons, and compares the names
 * of the active pages. The fixture builds the menu once and each test opens and closes that same
 * object, so state left by one opening would show in the next. The free chest test uses a card
 * without the menu and moves the manual clock between claims.
 */
#include "content/merge/MergeAssets.hpp"
#include "content/shop/ShopCards.hpp"
#include "content/shop/ShopMenu.hpp"
#include "content/shop/ShopParts.hpp"
#include "content/shop/Store.hpp"
#include "home/views/ButtonManager.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/core/Clock.hpp"
#include "platform/ui/Button.hpp"
#include "services/saved/SavedValues.hpp"
#include "shop/cards/ShopBundleView_FreeChest.hpp"
#include "shop/menu/MergeMenu_Shop.hpp"
#include "shop/menu/MergeMenu_ShopTab2.hpp"
#include "support/GameTest.hpp"

namespace {

class ShopMenuTest : public GameTest {
protected:
    ShopMenuTest() {
        InstallStore();
        SceneObject::Build("Menus", nullptr, [this](SceneObject& root) { shop = AddShopMenu(root); });
        StepFrames();
    }

    /// The names of the pages that show.
    std::string Showing() const {
        // Names are joined without a separator, so a match with one name also proves that no
        // second page shows: Market and Rare together would equal neither.
        std::string names;
        for (const Ref<MergeMenu_ShopTab>& tab : shop->TabList) {
            names += tab->Object().IsActiveInHierarchy() ? tab->Object().Name() : "";
        }
        return names;
    }

    Ref<MergeMenu_Shop> shop;
};

}  // namespace

TEST_F(ShopMenuTest, AnAskedTabAndAHiddenTabBarLastForOneOpening) {
    HomeEvents().CallMenuOpenEventShop.Raise(ShopEnum::Gem);
    EXPECT_EQ(Showing(), "Treasury");
    shop->MenuClose();

    HomeEvents().ButtonShopPurchase();
    EXPECT_EQ(Showing(), "Treasury");
    EXPECT_FALSE(shop->tabParentObject->IsActiveInHierarchy());
    shop->MenuClose();

    // A plain opening asks for no tab. A leftover of the two earlier ones would show as Treasury
    // or as a missing tab bar.
    shop->MenuOpen();
    EXPECT_EQ(Showing(), "Market");
    EXPECT_TRUE(shop->tabParentObject->IsActiveInHierarchy());
}

TEST_F(ShopMenuTest, ALockedTabDoesNotOpen) {
    auto& rare = *shop->TabList[2].As<MergeMenu_ShopTab2>();
    shop->MenuOpen();

    // The lock changes while the menu is open, so the click has to go by its present value.
    rare.isTabLock = true;
    rare._buttonManager->_button->onClick.Raise();
    EXPECT_EQ(Showing(), "Market");

    rare.isTabLock = false;
    rare._buttonManager->_button->onClick.Raise();
    EXPECT_EQ(Showing(), "Rare");
}

using FreeChestTest = GameTest;

TEST_F(FreeChestTest, ItComesOnceADayAtUtcMidnightWhateverTheDeviceClockSays) {
    // One minute before midnight, so that the next chest is due after a minute and not after 24
    // hours.
    ManualClock::Current().SetUtcNow(DateTime(2024, 3, 1, 23, 59));
    auto& card = dynamic_cast<ShopBundleView_FreeChest&>(FreeChestCardTemplate().Create(nullptr));
    StepFrames();
    // Returns the total of waiting chests, so a refused claim repeats the number before it.
    const auto claim = [&] {
        card._button->onClick.Raise();
        return ChestsWaiting().intValue();
    };

    EXPECT_TRUE(FreeChestPermission().CanExecute()) << "a new player's chest waits";
    EXPECT_EQ(claim(), 1);
    EXPECT_FALSE(FreeChestPermission().CanExecute());
    EXPECT_EQ(claim(), 1);

    ManualClock::Current().SetUtcNow(DateTime(2024, 3, 2));
    EXPECT_TRUE(FreeChestPermission().CanExecute());
    EXPECT_EQ(claim(), 2);

    // An earlier date than the last claim's gives no chest, even though it is a different day.
    ManualClock::Current().SetUtcNow(DateTime(2024, 2, 20));
    EXPECT_FALSE(FreeChestPermission().CanExecute());
    EXPECT_EQ(claim(), 2);
    // The day after the last granted claim, 2 March. The refused claim in February must not have
    // moved that date.
    ManualClock::Current().SetUtcNow(DateTime(2024, 3, 3));
    EXPECT_EQ(claim(), 3);
}
