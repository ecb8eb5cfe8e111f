/*
 * Puts the shop's offers into the game's screens: timed offers with HUD buttons and menus,
 * balloons over the garden, gifts, and the banner for a player about to lose. For the home scene,
 * `AddOffers` creates one master object per kind and hands it templates, parents and the shared
 * assets it works with, such as the catalogue and the home events. The look of a timed offer comes
 * from one table, from which both its button and its menu are built. The rescue banner stands
 * apart: `AddRescueOffer` gives a side menu one brain, which holds the bundle, and one view
 * template.
 */
#include "content/shop/Offers.hpp"

#include "content/home/HomeParts.hpp"
#include "content/home/HomeScreens.hpp"
#include "content/home/SmallMenus.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/Garden.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/OfferBalloon.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopParts.hpp"
#include "home/hud/HUDButtonLayout.hpp"
#include "home/hud/HUDButton_ShopBundleOffer.hpp"
#include "home/menus/MergeMenu_Balloon.hpp"
#include "home/menus/MergeMenu_Gift.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/balloons/BubbleMaster_Balloon.hpp"
#include "shop/gifts/MenuMaster_Gift.hpp"
#include "shop/offers/MergeMenu_ShopBundleOffer.hpp"
#include "shop/offers/ShopBundleOfferController.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"
#include "shop/offers/ShopBundleOfferMaster.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"
#include "shop/side-menu/BundleOfferBrainScriptable.hpp"
#include "shop/side-menu/BundleOfferController_SideMenu.hpp"
#include "shop/side-menu/BundleOfferView_SideMenu.hpp"

using namespace Widgets;

namespace {

// --- Timed offers ---

struct Look {
    // Start of the template names: "Weekend" gives `WeekendOfferButton` and `WeekendOffer`, so it
    // must be unique in the table.
    const char* name;
    // A term, the same one that `ProductTerm` makes from the offer's id in `AuthoredOffers`; a
    // renamed id has to be renamed here too.
    const char* title;
    const char* slogan;
    // Shown twice, on the HUD button and in the menu's banner.
    const char* picture;
    const char* banner;
    Hue hue;
    /// The first offer that a player meets stands under the arch; later ones are plainer.
    bool hasArch = false;
};

/// In the order of `OfferLook`.
constexpr Look kLooks[] = {
    {"Welcome", "Product/offer_welcome", "Offer/OnlyOnce", "shop/goods/present", "shop/banner_morning", Hue::Orange,
     true},
    {"Weekend", "Product/offer_weekend", "Offer/Weekend", "shop/goods/carpet", "shop/banner_sunset", Hue::Red},
    {"Wishes", "Product/offer_wishes", "Offer/Wishes", "shop/goods/lamp", "shop/banner_night", Hue::Purple},
};

// Runs on the root of a template. The disc comes first because the picture that is enlarged and
// animated is taken from the finished button.
void BuildOfferButton(SceneObject& root, const Look& look) {
    kSideButton.ApplyTo(root);
    auto& button = root.Add<HUDButton_ShopBundleOffer>();
    button.mainButton = AttachHudDisc(root, look.picture, look.hue);
    SceneObject& picture = IconOf(*button.mainButton).Object();
    picture.SetLocalScale(1.2f);
    Breathe(picture, 1.07f);

    // One text serves both components: the button keeps a reference to it, and the timer displayer
    // is given the same one to write to.
    button.timerText = AddButtonStrip(root);
    button.timerDisplayer = root.Add<TimerDisplayer>();
    button.timerDisplayer->timerText = button.timerText;
    button.timerDisplayer->eventHolder = HomeEvents();
    AddBounce(button);
}

// One layout serves both menu classes, which must therefore share the fields filled in here.
// `OfferMenuTemplate` picks the class.
template <class Menu>
void BuildOfferMenu(SceneObject& root, const Look& look) {
    const Dialog dialog = AddDialog(root, look.title, {920, 1340}, {.ribbon = look.hue, .hasArch = look.hasArch});
    // The template carries no menu enum of its own; `AddTimedOffers` hands the possible enums to
    // the master instead.
    auto& menu = AttachMenu<Menu>(root, MenuEnum::None, dialog.content);
    menu.closeButton = dialog.close;

    // The picture, slogan and seal are children of the banner, so their boxes are measured against
    // it and not against the panel.
    SceneObject& banner = AddImage(dialog.panel, look.banner, Top(0, -340, 780, 440)).Object();
    AddPrize(banner, look.picture, Middle(0, 22, 360));
    AddLabel(banner, look.slogan, Bottom(0, 50, 700, 70), TextStyles::kLight.Sized(52));
    AddLabel(AddSeal(banner, BottomLeft(44, 176, 176).Mirrored()), "Offer/Special", Sized(118, 70),
             TextStyles::On(Hue::Red, 44))
        .format.wrap = false;

    menu.bundleOfferDisplayer =
        AddOfferDisplayer(AddInset(dialog.panel, "Well", Top(0, -790, 780, 420)), Sized(740, 380));
    menu.timerDisplayer = AddCountdown(dialog.panel, Bottom(10, 290, 320, 66));
    menu._button = AddPriceButton(dialog.panel, Bottom(0, 160, 580, 160));
    // The price is written on the button's own label, so this must follow the line that creates
    // the button.
    menu.priceText = LabelOf(*menu._button);
    Breathe(menu._button->Object(), 1.04f);
}

// `look` is captured by reference, so it must outlive the builder. The entries of `kLooks` do,
// being static; a temporary `Look` would not.
HUDButton_ShopBundleOffer& OfferButtonTemplate(const Look& look) {
    return DefineTemplate<HUDButton_ShopBundleOffer>(std::string(look.name) + "OfferButton",
                                                     [&look](SceneObject& root) { BuildOfferButton(root, look); });
}

MergeMenu_ShopBundleOffer& OfferMenuTemplate(const Look& look) {
    // Both instantiations have the same function type, so the choice fits in one pointer. Of the
    // three looks only Welcome has the arch, and so only it gets `MergeMenu_ShopBundleOffer`; the
    // others get the `_v1` class.
    const auto build =
        look.hasArch ? BuildOfferMenu<MergeMenu_ShopBundleOffer> : BuildOfferMenu<MergeMenu_ShopBundleOffer_v1>;
    // The pointer is a local and is copied into the lambda, while `look` stays a reference to the
    // static table.
    return DefineTemplate<MergeMenu_ShopBundleOffer>(std::string(look.name) + "Offer",
                                                     [build, &look](SceneObject& root) { build(root, look); });
}

void BuildOfferController(SceneObject& root) {
    auto& controller = root.Add<ShopBundleOfferController>();
    SetUpPurchase(controller);
    controller.eventHolder = HomeEvents();
}

// The home screens must exist already, as the master takes the left column's layout for its
// buttons and the menu layer for its menus.
void AddTimedOffers(Scene& scene, const HomeScreens& screens) {
    using enum MenuEnum;
    auto& master = scene.Add("TimedOffers").Add<ShopBundleOfferMaster>();
    master.shopBundleHolder = ShopCatalogue();
    master.playHolder = LevelHolder();
    master.offerControllerPref = DefineTemplate<ShopBundleOfferController>("TimedOffer", BuildOfferController);
    // These are five, while there are three looks, so the position of an enum here says nothing
    // about a look.
    master.offerMenuEnums = {ShopBundleOffer1, ShopBundleOffer2, ShopBundleOffer3, ShopBundleOffer4, ShopBundleOffer5};
    master.hudParent = screens.leftColumn.layoutTranform;
    master.menuParent = screens.menus;
    // Fills both lists in step, so one index finds a look's button and its menu. An offer's
    // `hudIndex` and `menuIndex` are its `OfferLook`: Wishes is 2 and finds the third entry of
    // each. A new look needs its enum value and its table entry at the same position.
    for (const Look& look : kLooks) {
        master.hudList.emplace_back(OfferButtonTemplate(look));
        master.menuList.emplace_back(OfferMenuTemplate(look));
    }
}

// --- Balloons and gifts ---

void AddBalloons(const HomeScreens& screens, const Garden& garden) {
    // The group hangs on the garden's map, so bubbles placed in it move with the map, while the
    // menu opens on the ordinary menu layer.
    auto& master = AddGroup(garden.map, "Balloons", Sized(0)).Add<BubbleMaster_Balloon>();
    master.menuParent = screens.menus;
    master.menuPref = BalloonMenuTemplate();
    master.bubblePrefBalloon = OfferBalloonTemplate();
    master.eventHolder = HomeEvents();
    master.balloonSo = BalloonOffers();
    master.shopBundleHolder = ShopCatalogue();
}

void AddGifts(Scene& scene, const HomeScreens& screens) {
    // Needs no place in the layout, so it is a plain object in the scene, like the master of the
    // timed offers.
    auto& master = scene.Add("Gifts").Add<MenuMaster_Gift>();
    master.menuParent = screens.menus;
    master.menuPref = GiftMenuTemplate();
    master.eventHolder = HomeEvents();
    master.remoteHolderGift = RemoteGift();
    master.playerDataHolderSo = PlayerRecord();
    master.shopBundleHolderSo = ShopCatalogue();
    master.resourceHolderSo = Wallet();
}

// --- The rescue offer ---

BundleOfferBrainScriptable& RescueBrain() {
    // The concrete class is named only here; callers get the base type, which is what the side
    // menu's list of brains holds.
    return Assets::Define<BundleOfferBrainScriptable_LoseFlow>("RescueBrain", [](auto& brain) {
        brain.playMatch3Holder = LevelHolder();
        brain.heartCalculatorSo = Hearts();
        brain.resourceHolderSo = Wallet();
        // A copy of the bundle is stored when the asset is set up. Its id is `offer_rescue`, from
        // which the term on the banner is also formed.
        brain.showBundle = RescueBundle();
    });
}

void BuildRescueBanner(SceneObject& root) {
    // Measured from the place of rest. The banner is 1000 wide, so at 1500 its near edge is still
    // 1500 - 500 = 1000 away from where its middle will stand.
    constexpr float kOffScreen = 1500;
    Sized(kRescueOfferSize.x, kRescueOfferSize.y).ApplyTo(root);
    // Everything visible goes on the body, not on the root: the column places the root, and the
    // clips are then free to move the body within it.
    SceneObject& body = AddImage(root, HuedSprite("tile", Hue::Purple), Fill()).Object();
    AddPrize(body, "shop/goods/pouch", Left(120, 14, 220).Mirrored());
    AddLabel(body, "Product/offer_rescue", TopRight(-200, -66, 330, 70).Mirrored(), TextStyles::kBanner.Sized(52))
        .format.wrap = false;

    auto& view = root.Add<BundleOfferView_SideMenu>();
    view.purchasePref = OfferPurchaseTemplate();
    view.offerDisplayer =
        AddOfferDisplayer(AddCard(body, "Tray", Left(428, 2, 410, 186).Mirrored()), Middle(0, 6, 380, 150));
    view.mainButton = AddPriceButton(body, BottomRight(-200, 90, 320, 112).Mirrored());
    view.priceText = LabelOf(*view.mainButton);
    view.showDelay = 0.8f;
    view.animator = body.Add<Animator>();
    // A single key holds the body off to the side. "Show" starts from that same offset, so the
    // banner doesn't jump when it begins, and ends at 0, where the layout put it.
    view.animator->Add(Clip("HideIdle").MoveByX({{0, kOffScreen}}));
    view.animator->Add(Clip("Show").MoveByX(Keys::Ramp(kOffScreen, 0, 0.5f, Ease::Out)));
}

}  // namespace

// The three groups don't use each other's results; what they share are the screens and the common
// assets.
void AddOffers(Scene& scene, const HomeScreens& screens, const Garden& garden) {
    AddTimedOffers(scene, screens);
    AddBalloons(screens, garden);
    AddGifts(scene, screens);
}

// The column is both the owner of the side menu and the parent of its banners. The view is passed
// as a template, so this call places no banner itself.
BundleOfferController_SideMenu& AddRescueOffer(SceneObject& parent, Box box) {
    SceneObject& column = AddColumn(parent, "RescueOffer", box);
    auto& sideMenu = column.Add<BundleOfferController_SideMenu>();
    sideMenu.offerBrains = {RescueBrain()};
    sideMenu.viewPref = DefineTemplate<BundleOfferView_SideMenu>("RescueBanner", BuildRescueBanner);
    sideMenu.viewParent = column;
    return sideMenu;
}
