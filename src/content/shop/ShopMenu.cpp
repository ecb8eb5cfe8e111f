/*
 * Builds the shop's screen: a frame with awning, counters and tab bar, then a scrolling page for
 * each tab. AddStall makes the frame and returns it as a Stall, and the functions after it hang a
 * page and its button on that through AddPage. AddPage also fills the menu's TabList, so the order
 * of the calls is the order of the tabs. Pages get card templates and the catalogue here, but no
 * goods are placed on them yet.
 */
#include "content/shop/ShopMenu.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopCards.hpp"
#include "content/shop/ShopParts.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/views/ButtonManager.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Fitters.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "platform/ui/ScrollView.hpp"
#include "shop/cards/ShopBundleMergePref.hpp"
#include "shop/cards/ShopBundleView_FreeChest.hpp"
#include "shop/menu/MergeMenu_Shop.hpp"
#include "shop/menu/MergeMenu_ShopTab1.hpp"
#include "shop/menu/MergeMenu_ShopTab2.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr float kBeamHeight = 176;
constexpr float kAwningHeight = 150;
/// How much of the awning hangs below the beam.
constexpr float kAwningDrop = 110;
constexpr float kTabHeight = 196;
constexpr float kCardSpacing = 10;

// All three are looked up by name: `icon` is a sprite, `title` and `explanation` are terms for
// AddLabel and not text to show.
struct GuideEntry {
    const char* icon;
    const char* title;
    const char* explanation;
};

constexpr GuideEntry kGuide[] = {
    {"ui/icons/gems", "Resource/Gem", "Shop/Guide/Gem"},
    {"ui/icons/coins", "Resource/Coin", "Shop/Guide/Coin"},
    {"ui/icons/heart-unlimited", "Shop/Guide/HeartTitle", "Shop/Guide/Heart"},
    {"board/powerups/all", "Resource/AllPowerups", "Shop/Guide/Powerups"},
    {"ui/icons/all-boosters", "Resource/AllBoosters", "Shop/Guide/Boosters"},
    {"ui/icons/chest", "Shop/FreeChest", "Shop/Guide/Chest"},
};

/// The shop's frame, for the tabs to be added to.
struct Stall {
    // References, so a const Stall still lets tabs be added, and it must not outlive the scene
    // objects behind it.
    MergeMenu_Shop& menu;
    SceneObject& pages;
    SceneObject& tabButtons;
};

template <class Tab>
struct Page {
    Tab& tab;
    /// A column that scrolls under the awning and the tabs.
    SceneObject& shelves;
};

/// The counters stand where the HUD's do, so that rewards land on them.
void AddAwning(SceneObject& content, MergeMenu_Shop& menu) {
    // The cloth is centred at -176 - 110 + 75 = -211 and spans -136 to -286. Its top 40 units
    // overlap the beam, which is added after it, and 110 hang out below.
    const Box cloth = Across(1, -kBeamHeight - kAwningDrop + kAwningHeight / 2, kAwningHeight);
    AddGroup(content, "Awning", cloth).Add<Image>(Sprite::Named("shop/awning"), ImageType::Tiled);
    AddImage(content, "shop/beam", Across(1, -kBeamHeight / 2, kBeamHeight)).raycastTarget = true;
    AddImage(content, "ui/icons/shop", Top(-452, -84, 128));
    AddLabel(content, "Shop/Title", Top(-246, -84, 280, 110), TextStyles::kBanner.Sized(76)).format.wrap = false;
    AddResourceCounter(content, "Coins", ShopEnum::Coin, kHudCoinsBox);
    AddResourceCounter(content, "Gems", ShopEnum::Gem, kHudGemsBox);
    menu.closeButton = AddCloseButton(content, TopRight(-72, -92, 116));
}

Stall AddStall(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "Shop");
    SceneObject& content = AddGroup(root, "Content");
    auto& menu = AttachMenu<MergeMenu_Shop>(root, MenuEnum::Shop, content);
    menu.eventHolder = HomeEvents();

    AddShade(content, Theme::kNight);
    AddTilework(content).color = Color::Hex(0x8C9CD8);
    // Stops at the beam's lower edge but runs on behind the awning and the tab bar, which are
    // added later to lie on top. AddPage makes up for both with padding.
    SceneObject& pages = AddGroup(content, "Pages", Fill(0, 0, 0, kBeamHeight));
    AddAwning(content, menu);

    SceneObject& bar = AddGroup(content, "Tabs", Across(0, kTabHeight / 2, kTabHeight));
    // Reaches 60 units past either side and 42 below the bar (50 - 184 / 2). It takes taps, or
    // they could land on cards scrolled behind it.
    AddImage(bar, "ui/dock", Across(0, 50, 184, -60)).raycastTarget = true;
    menu.tabParentObject = bar;

    content.Add<CanvasGroup>();
    // Unscaled, so the shop also fades in while game time stands still.
    Animate(content, Clip().Alpha(Keys::Ramp(0, 1, 0.15f, Ease::Out)).At(0, Sound("ui/open"), &ScriptableAudio::Play))
        .unscaledTime = true;
    return {menu, pages, AddRow(bar, "Buttons", Fill(0, -6, 0, 6), 6)};
}

// AddTab gets an empty term because the label shares the face with a picture and needs its own
// place near the bottom. `name` also picks the term: "Market" needs "Shop/Tab/Market".
ButtonManager& AddTabButton(SceneObject& row, const std::string& name, std::string_view icon) {
    Button& button = AddTab(row, name + "Tab", "", Sized(256, kTabHeight));
    SceneObject& face = FaceOf(button).Object();
    AddImage(face, icon, Top(0, -62, 138));
    AddLabel(face, "Shop/Tab/" + name, Bottom(0, 42, 226, 60), TextStyles::kLight.Sized(42)).format.wrap = false;

    auto& manager = button.Object().Add<ButtonManager>();
    manager._button = button;
    manager.buttonImage = FaceOf(button);
    manager.spriteNormal = Sprite::Named("ui/tab-off");
    manager.spriteClicked = Sprite::Named("ui/tab-on");
    return manager;
}

template <class Tab>
Page<Tab> AddPage(const Stall& stall, const std::string& name, std::string_view icon) {
    const ScrollList list = AddScrollList(stall.pages, name, Fill(), kCardSpacing);
    // Starts the first card 4 units below the awning's hem and lets the last one scroll 24 clear
    // of the tab bar: 114 on top, 220 at the bottom.
    list.content.Get<VerticalLayoutGroup>().padding = {.bottom = kTabHeight + 24, .top = kAwningDrop + 4};
    auto& tab = list.view.Object().Add<Tab>();
    tab._buttonManager = AddTabButton(stall.tabButtons, name, icon);
    tab.showDelay_between = 0.05f;
    tab.OnTabOpenEvent.Add(list.view, &ScrollView::ScrollToTop);
    stall.menu.TabList.emplace_back(tab);
    return {tab, list.content};
}

/// Three small cards abreast, in as many rows as it takes.
SceneObject& AddCardGrid(SceneObject& shelves) {
    // Three cards take 3 * 324 + 2 * 10 = 992 of the 1000 units; a fourth would need 1326. The
    // height is only a start, since the fitter follows the number of rows.
    SceneObject& grid =
        AddGrid(shelves, "Cards", Sized(kWideCardSize.x, kSmallCardSize.y), kSmallCardSize, kCardSpacing);
    grid.Add<ContentSizeFitter>().fitHeight = true;
    return grid;
}

void AddTreasury(const Stall& stall) {
    const auto [tab, shelves] = AddPage<MergeMenu_ShopTab1>(stall, "Treasury", "shop/goods/coffer");
    tab.listParent_Larges = AddColumn(shelves, "Bundles", Sized(kWideCardSize.x, kWideCardSize.y), kCardSpacing);
    tab.listParent_Larges->Add<ContentSizeFitter>().fitHeight = true;
    tab.listParent_Smalls = AddCardGrid(shelves);
    // Padding counts towards the fitted height, so the page can scroll far enough to show the
    // button below the last row.
    tab.listParent_Smalls->Get<GridLayoutGroup>().padding.bottom = kShowMoreHeight;

    tab.tabHelper = tab.Object().Add<MergeMenu_ShopTab1_Helper>();
    tab.bungleViewLarge = BundleCardTemplate();
    tab.bundleViewGem = GemCardTemplate();
    tab.bundleViewFreeChest = FreeChestCardTemplate();
    tab.bundleViewShowMore = ShowMoreCardTemplate();
    tab.shopBundleHolder = ShopCatalogue();
    tab.permissionFreeChest = FreeChestPermission();
    tab.badgeMarker = AddBadgeMarker(tab._buttonManager->Object(), TopRight(-30, -16, 64));
}

// Both markets use the same kind of tab. `isRare` picks the card template and the tab's special
// flag, and `name` becomes part of the heading's term, as in "Shop/Market/Heading".
void AddMarket(const Stall& stall, const std::string& name, std::string_view icon, bool isRare) {
    const auto [tab, shelves] = AddPage<MergeMenu_ShopTab2>(stall, name, icon);
    SceneObject& sign = AddCard(shelves, "Sign", Sized(kWideCardSize.x, 132));
    Text& heading =
        AddLabel(sign, "Shop/" + name + "/Heading", Left(330, 6, 580, 84).Mirrored(), TextStyles::kHeading.Sized(50));
    heading.format.alignment = TextAlignment::Start;
    AddLabel(sign, "Shop/NewStock", Right(-180, 36, 280, 40).Mirrored(), TextStyles::kNote.Sized(28));
    tab.timerDisplayer = AddCountdown(sign, Right(-180, -14, 250, 54).Mirrored());

    tab.listParent = AddCardGrid(shelves);
    tab.bundleMergePref = MergeItemCardTemplate(isRare);
    tab.shopBundleHolder = ShopCatalogue();
    tab.isSpecialTab = isRare;
    tab.lockString = "Shop/TabLocked";
}

void AddGuide(const Stall& stall) {
    SceneObject& shelves = AddPage<MergeMenu_ShopTab3>(stall, "Guide", "ui/icons/book").shelves;
    for (const GuideEntry& entry : kGuide) {
        SceneObject& card = AddCard(shelves, "Entry", Sized(kWideCardSize.x, 222));
        // The picture spans 38 to 214 and the text 240 to 960 of the card's 1000 units. Each box
        // is mirrored by itself, so a new one must be too, or it overlaps the others in a language
        // read from right to left.
        AddImage(AddInset(card, "Well", Left(126, 6, 176).Mirrored()), entry.icon, Sized(148));
        Text& title =
            AddLabel(card, entry.title, TopRight(-400, -58, 720, 70).Mirrored(), TextStyles::kHeading.Sized(50));
        Text& explanation =
            AddLabel(card, entry.explanation, BottomRight(-400, 80, 720, 104).Mirrored(), TextStyles::kBody.Sized(38));
        title.format.alignment = explanation.format.alignment = TextAlignment::Start;
    }
}

}  // namespace

MergeMenu_Shop& AddShopMenu(SceneObject& menus) {
    const Stall stall = AddStall(menus);
    AddTreasury(stall);
    AddMarket(stall, "Market", "ui/icons/coins", /*isRare=*/false);
    AddMarket(stall, "Rare", "ui/icons/crown", /*isRare=*/true);
    AddGuide(stall);
    return stall.menu;
}

MergeMenu_Shop& AddGemShop(SceneObject& menus) {
    const Stall stall = AddStall(menus);
    AddTreasury(stall);
    // The treasury is the only page here, so 0 is the only index that exists.
    stall.menu.startTabIndex = 0;
    return stall.menu;
}
