/*
 * Builds the shop's cards as templates: the wide bundle card, the small gem, free chest and merge
 * item cards, and the "show more" button. A builder adds the card's component to the root, lets
 * `AttachCard` make an animated body, then places pictures, texts and buttons on that body and
 * stores references to them in the component. Texts and sprites that depend on the product are
 * left blank or provisional for the component to fill in. The cards read shared assets such as the
 * wallet, the catalogue and the saved counts, so they show the same state as the rest of the game.
 */
#include "content/shop/ShopCards.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopParts.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Layout.hpp"
#include "shop/cards/ShopBundleMergePref.hpp"
#include "shop/cards/ShopBundleView_FreeChest.hpp"
#include "shop/cards/ShopBundleView_Purchase.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

// The parts of a small card.
constexpr Box kNiche = Middle(0, 44, 236);
// Lies between the picture and the button of a small card.
constexpr Box kCaption = Middle(0, -52, 256, 70);
// Shared by the buy or claim button, the chest's countdown and the sold-out sign, so that
// whichever is showing takes exactly the same place.
constexpr Box kSmallButton = Bottom(0, 80, 276, 104);

// Used for the trays and for the row that holds them, so the two can't drift apart.
constexpr float kTrayHeight = 206;
constexpr TextStyle kAmount = TextStyles::kLight.Sized(44);

/// Returns the body, on which everything goes: the root belongs to the layout, so it is the body that moves.
SceneObject& AttachCard(ShopCard& card, Box box, std::string_view sprite) {
    // Only the root gets the box. A clip that scaled the root would work on the very object that
    // the layout arranges.
    box.ApplyTo(card.Object());
    SceneObject& body = AttachImage(AddGroup(card.Object(), "Body"), sprite).Object();
    card._animator = body.Add<Animator>();
    // One key at zero scale keeps the card out of sight without switching it off. "Show" then
    // begins at half size rather than at nothing, and ends at 1.
    card._animator->Add(Clip("Hidden").Scale({{0, 0}}));
    card._animator->Add(Clip("Show").Scale(Keys::Ramp(0.5f, 1, 0.3f, Ease::OutBack)));
    card._animator->Add(Clip("ClickBounce").Scale(Keys::Shake(0.025f, 0.3f, 3, 1)));
    return body;
}

// Gives a card the three assets that the bundle views have in common. Merge item cards don't come
// through here, as they have other fields.
template <class Card>
Card& AddBundleView(SceneObject& root) {
    auto& card = root.Add<Card>();
    card.resourceHolder = Wallet();
    card.shopBundleHolder = ShopCatalogue();
    card.textHolder = ResourceTexts();
    return card;
}

// Everything is scaled from the pill's height, so one function fits both card sizes. At a height
// of 66 the icon is 62.7 across, the text begins 66 in, just past the icon, and its size is about
// 50. The text is returned empty.
Text& AddGemCount(SceneObject& body, Box box) {
    SceneObject& pill = AddImage(body, "ui/pill-dark", box).Object();
    const float height = box.size.y;
    AddImage(pill, "ui/icons/gem", Left(height * 0.5f, 0, height * 0.95f));
    return AddText(pill, "Amount", "", Fill(height, 0, height * 0.3f, 0), {height * 0.76f, Theme::kSunlight});
}

// --- The wide card ---

SceneObject& AddTray(SceneObject& row, std::string name, float width) {
    return AddCard(row, std::move(name), Sized(width, kTrayHeight));
}

Text& AddTrayAmount(SceneObject& tray) {
    return AddText(tray, "Amount", "", Across(0, 48, 56, 12), TextStyles::kHeading.Sized(40));
}

// The tray has room for two cells by two: 262 less margins of 20 leaves 242 for 2 * 118 = 236, and
// 206 less 30 leaves 176 for 2 * 86 = 172. Wider cells would fall into a single column.
void AddBoosterTray(SceneObject& row, ShopBundleView_Purchase_Large& card) {
    SceneObject& tray = AddTray(row, "Boosters", 262);
    SceneObject& grid = AddGrid(tray, "Grid", Fill(10, 20, 10, 10), {118, 86}, 0);
    // The order matters, since it becomes the order of `boosterTexts`: hammer, gun, anvil,
    // shuffle. The texts carry nothing else to tell them apart.
    for (const char* icon : {"ui/icons/hammer", "ui/icons/gun", "ui/icons/anvil", "ui/icons/shuffle"}) {
        SceneObject& cell = AddGroup(grid, "Booster", Sized(118, 86));
        // The count sits beside the tool's lower corner, clear of it.
        AddImage(cell, icon, Middle(-24, 6, 66));
        card.boosterTexts.emplace_back(AddText(cell, "Amount", "", Middle(32, -16, 52, 44), kAmount.Sized(34)));
    }
    card.boosterObject = tray;
}

void AddContents(SceneObject& body, ShopBundleView_Purchase_Large& card) {
    // The trays take 262 + 186 + 186 = 634 of the row's 640, which leaves 6 for two gaps of 2.
    SceneObject& row = AddRow(body, "Contents", TopRight(-348, -138, 640, kTrayHeight).Mirrored(), 2);
    AddBoosterTray(row, card);

    // The tray is stored in the card before its picture and amount are added, because both are
    // reached through that field. The hearts below follow the same order.
    card.powerUpObject = AddTray(row, "Powerups", 186);
    AddImage(*card.powerUpObject, "board/powerups/all", Top(0, -76, 128));
    card.powerUpText = AddTrayAmount(*card.powerUpObject);

    card.heartObject = AddTray(row, "Hearts", 186);
    AddImage(*card.heartObject, "ui/icons/heart-unlimited", Top(0, -78, 122));
    card.heartText = AddTrayAmount(*card.heartObject);
}

void BuildBundleCard(SceneObject& root) {
    auto& card = AddBundleView<ShopBundleView_Purchase_Large>(root);
    SceneObject& body = AttachCard(card, Sized(kWideCardSize.x, kWideCardSize.y), "shop/bundle-card_garden");
    // The body's own image is the background, so the garden sprite it was created with is a
    // starting value that can be exchanged for another backdrop.
    card.backgroundImage = body.Get<Image>();

    // The card enlarges its picture, so the stand shrinks it to stay sharp.
    constexpr Box kStand = TopLeft(178, -108, 264);
    AddImage(body, "ui/glow", TopLeft(178, -134, 330).Mirrored(), Color::White().WithAlpha(0.8f));
    SceneObject& stand = AddGroup(body, "Stand", kStand.Mirrored());
    // 384 * 0.46 is about 177, the size of the picture before the card enlarges it.
    stand.SetLocalScale(0.46f);
    card.bundleIconImage = AddImage(stand, "", Sized(384));

    card.gemText = AddGemCount(body, TopLeft(178, -236, 236, 66).Mirrored());
    card.gemObject = WholeOf(*card.gemText);
    AddContents(body, card);

    Text& name = AddLabel(body, "", BottomLeft(300, 78, 500, 84).Mirrored(), TextStyles::kBody.Sized(52));
    name.format.alignment = TextAlignment::Start;
    // The card is given the label's term and not its text, which matches a bundle's `name`, itself
    // a term such as `Product/bundle_lamp`.
    card.bundleText = TermOf(name);
    card._button = AddPriceButton(body, BottomRight(-228, 76, 390, 108).Mirrored());
    card.priceText = LabelOf(*card._button);
}

// --- The small cards ---

SceneObject& AttachSmallCard(ShopCard& card, std::string_view sprite) {
    return AttachCard(card, Sized(kSmallCardSize.x, kSmallCardSize.y), sprite);
}

// A gem pack holds nothing but gems, so this card has no name, trays or changing background: just
// the picture, the amount and the price.
void BuildGemCard(SceneObject& root) {
    auto& card = AddBundleView<ShopBundleView_Purchase_Small>(root);
    SceneObject& body = AttachSmallCard(card, "shop/small-card_gems");
    card.bundleIconImage = AddImage(body, "", Middle(0, 78, 228));
    card.gemText = AddGemCount(body, Middle(0, -48, 216, 60));
    card._button = AddPriceButton(body, kSmallButton);
    card.priceText = LabelOf(*card._button);
}

void BuildFreeChestCard(SceneObject& root) {
    auto& card = AddBundleView<ShopBundleView_FreeChest>(root);
    SceneObject& body = AttachSmallCard(card, "shop/small-card_free");
    AddRays(body, kNiche);
    card.chestImage = AddImage(body, "ui/icons/chest", Middle(0, 58, 180));
    Bob(card.chestImage->Object(), 5);
    AddLabel(body, "Shop/FreeChest", kCaption, TextStyles::On(Hue::Green, 40)).format.wrap = false;

    // The claim button and the "Waiting" group below occupy the same box, so they are meant to be
    // shown in turn.
    card._button = AddButton(body, "Claim", "Common/Free", kSmallButton, Hue::Orange);
    card._button->onClick.Add(Sound("reward/chest_open"), &ScriptableAudio::Play);
    card.badgeMarker = AddBadgeMarker(body, TopRight(-30, -30, 72));

    card.timerObject = AddGroup(body, "Waiting", kSmallButton);
    AddLabel(*card.timerObject, "Shop/NextChest", Top(0, -17, 260, 40), TextStyles::kNote.Sized(28));
    // Sits inside the "Waiting" group, so hiding that group hides the countdown along with its
    // caption.
    card.timerDisplayer = AddCountdown(*card.timerObject, Bottom(6, 20, 236, 52));

    // The permission has been asked for once already, in `FreeChestCardTemplate`, before this
    // builder could run.
    card.permissioFreeChest = FreeChestPermission();
    card.saveIntChestToOpen = ChestsWaiting();
    card.eventHolder = HomeEvents();
    // Pairs of time and scale: the chest swells from 1 to 1.4 in the first three tenths, then
    // shrinks to 0.8 by the end.
    card.flyScaleCurve = {{0, 1}, {0.3f, 1.4f}, {1, 0.8f}};
    // When the countdown runs out the card redraws itself first, and only then tells the
    // permission's listeners. The permission is looked up through the card at that moment, not
    // when the handler is added.
    card.timerDisplayer->OnFinishEvent.Add(card, [&card] {
        card.RefreshGraphic();
        card.permissioFreeChest->OnChangeCondition.Raise();
    });
}

void BuildShowMoreCard(SceneObject& root) {
    auto& card = AddBundleView<ShopBundleView_ShowMore>(root);
    // There is no sprite and the image is made fully transparent. The body is still needed, as it
    // carries the animator and the button.
    SceneObject& body = AttachCard(card, Bottom(0, kShowMoreHeight / 2 - 6, 620, kShowMoreHeight - 8), "");
    body.Get<Image>().color = Color::Clear();
    // Takes the card out of its parent's automatic arrangement, so it keeps the box at the bottom
    // that was set above instead of being lined up with the other cards.
    root.Add<LayoutElement>().ignoreLayout = true;
    card._button = AddButtonWithIcon(body, "ShowMore", "ui/icons/plus", "Shop/ShowMore", Fill(), Hue::Orange);
}

/// A tag belongs to the buy button, so as to come and go with it, but stands at the top of the card.
LocalizationParameters& AddItemTag(Button& buy, const char* term, const char* parameter, float x, Hue hue) {
    SceneObject& tag = AddImage(buy.Object(), HuedSprite("badge", hue), Middle(x, 298, 132, 52).Mirrored()).Object();
    Text& label = AddLabel(tag, term, Fill(14, 2, 14, 0), TextStyles::On(hue, 28));
    label.format.wrap = false;
    // Sets a starting value of 0 under the name that the term uses, and puts off the refresh. The
    // returned parameters let the card replace the number without touching the translated
    // sentence.
    ParametersOf(label).Set(parameter, 0, LocalizationParameters::Refresh::Later);
    return ParametersOf(label);
}

void AddItemSale(SceneObject& body, ShopBundleMergePref& card) {
    Text& name = AddLabel(body, "", Middle(0, -48, 250, 56), TextStyles::kLight.Sized(38));
    name.format.wrap = false;
    card.nameText = TermOf(name);
    // Has to come before the price and the two tags, which are all attached to it. The coin
    // matches the currency set by `Stocked`.
    card.purchaseButton = AddButtonWithIcon(body, "Buy", "ui/icons/coin", "", kSmallButton);
    card.priceText = LabelOf(*card.purchaseButton);
    // The tags are 132 wide and centred 78 either side of the middle, so they span 12 to 144 on
    // each side with a gap of 24 between them.
    card.levelText = AddItemTag(*card.purchaseButton, "Shop/ItemLevel", "LEVEL", -78, Hue::Blue);
    card.numberToBuyText = AddItemTag(*card.purchaseButton, "Shop/ItemsLeft", "COUNT", 78, Hue::Orange);
}

// `isRare` changes nothing but the background; both kinds behave alike and use the same component.
void BuildMergeItemCard(SceneObject& root, bool isRare) {
    auto& card = root.Add<ShopBundleMergePref>();
    SceneObject& body = AttachSmallCard(card, isRare ? "shop/small-card_rare" : "shop/small-card_market");
    // Created before the other parts of the body, so the buy button lies above it and gets its own
    // taps.
    card.lockButton = AddTapArea(body, "Lock");
    SceneObject& stand = AddGroup(body, "Stand", Middle(0, 58, 192));
    stand.SetLocalScale(0.92f);
    card.iconImage = AddImage(stand, "", Sized(192));
    card.lockSprite = Sprite::Named("ui/icons/lock");

    // The button and the sold-out sign cover this, unless the card is locked.
    AddLabel(body, "Shop/Locked", Bottom(0, 82, 230, 76), TextStyles::kNote.Sized(30));
    // Added after the "Locked" label so as to be drawn over it. The sold-out sign comes later
    // still, and its grey plate uses the button's box to cover the buy button completely.
    AddItemSale(body, card);
    card.soldOutObject = AddGroup(body, "SoldOut");
    AddImage(*card.soldOutObject, "ui/icons/check", Middle(0, 36, 160));
    AddLabel(AddImage(*card.soldOutObject, HuedSprite("button", Hue::Grey), kSmallButton).Object(), "Shop/SoldOut",
             Fill(20, 20, 20, 6), TextStyles::On(Hue::Grey, 42));

    card._itemHolder = MergeCatalogue();
    card.eventHolder = HomeEvents();
    card.resourceHolder = Wallet();
    // The same saved count that the catalogue holds, so card and catalogue agree on how many cells
    // are open.
    card.saveIntOpenGridCell = UsableCellCount();
    card.shopBundleHolder = ShopCatalogue();
    // These three are terms for the toasts, not finished sentences.
    card.notEnoughResourceToast = "Shop/NotEnoughCoins";
    card.openMoreGridToastString = "Shop/OpenMoreCells";
    card.purchaseDoneToastString = "Shop/ItemBought";
}

}  // namespace

// Returned as the base type, though the builder adds `ShopBundleView_Purchase_Large`, so bundle,
// gem and "show more" cards can be handled alike.
ShopBundleViewBase& BundleCardTemplate() {
    return DefineTemplate<ShopBundleViewBase>("BundleCard", BuildBundleCard);
}

ShopBundleViewBase& GemCardTemplate() {
    return DefineTemplate<ShopBundleViewBase>("GemCard", BuildGemCard);
}

ShopBundleView_FreeChest& FreeChestCardTemplate() {
    // The card and its permission name each other, and only the permission can be asked for while it is half made.
    FreeChestPermission();
    return DefineTemplate<ShopBundleView_FreeChest>("FreeChestCard", BuildFreeChestCard);
}

ShopBundleViewBase& ShowMoreCardTemplate() {
    return DefineTemplate<ShopBundleViewBase>("ShowMoreCard", BuildShowMoreCard);
}

ShopBundleMergePref& MergeItemCardTemplate(bool isRare) {
    // The two kinds need different names, or they would share one template and one background. The
    // flag is captured by value, since the parameter is gone once this function returns.
    return DefineTemplate<ShopBundleMergePref>(isRare ? "RareItemCard" : "ItemCard",
                                               [isRare](SceneObject& root) { BuildMergeItemCard(root, isRare); });
}
