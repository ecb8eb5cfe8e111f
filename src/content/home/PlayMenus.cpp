/*
 * Builds the play, heart refill and powerup purchase menus of the home screen and wires them to
 * the game's data. An Add function makes a root group, attaches the menu component to it and
 * stores in that component the buttons, texts and images it is to drive. Pictures and words that
 * vary are created empty, and the component gets a reference to them instead of a value. The play
 * menu carries two faces under one content group, one for a level and one for a help call, and the
 * helpers above AddPlayMenu build these piece by piece. Shared state comes in through holders such
 * as LevelHolder(), HomeEvents() and Wallet().
 */
#include "content/home/PlayMenus.hpp"

#include "content/SceneNames.hpp"
#include "content/home/HomeParts.hpp"
#include "content/home/Loading.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/match3/screens/DifficultyLooks.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/Ads.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/play/MergeMenu_HeartRefill.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "home/play/MergeMenu_PlayGraphic.hpp"
#include "home/play/MergeMenu_PlayMagicBook.hpp"
#include "home/play/MergeMenu_PlaySpecialLevel.hpp"
#include "home/play/MergeMenu_PowerupBuy.hpp"
#include "home/play/PlayButtonPowerup.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/hud/PlayMenuLevelTargetDisplayer.hpp"
#include "match3/level/themes/ThemeManagerCurrentLevelProvider.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"
#include "shop/ads/AdDisplayers.hpp"
#include "shop/ads/MergeAdScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

#include <fmt/core.h>

using namespace Widgets;

namespace {

// Common width of the blocks stacked in the play dialogs. On a panel 920 wide it leaves (920 -
// 780) / 2 = 70 units at either side.
constexpr float kInnerWidth = 780;

// Builder for the template that AddGoals registers, so it describes one goal and not a particular
// one. The icon and the count stay blank here, and the displayer keeps references to both.
void BuildGoal(SceneObject& root) {
    Sized(176, 200).ApplyTo(root);
    auto& goal = root.Add<PlayMenuLevelTargetDisplayer>();
    goal.icon = AddImage(root, "", Middle(0, 20, 148));
    goal.labelText = AddText(root, "Count", "", Bottom(0, 28, 170, 70), TextStyles::kLight.Sized(56));
}

// Makes the well first, because both the theming and the goal row need it. The graphic component
// sits on the menu object, not on the well, and is handed the dialog's title parameters, the level
// list and the template from which goals are made.
void AddGoals(MergeMenu_Play& menu, const Dialog& dialog) {
    SceneObject& well = AddInset(dialog.panel, "Goals", Top(0, -300, kInnerWidth, 270));
    AddLabel(AddImage(well, "ui/pill", Top(0, 4, 280, 76)).Object(), "Play/Goal", Fill(24, 2, 24, 0),
             TextStyles::kHeading.Sized(42));

    // The provider and the graphic below must be given the same level list, or the theme and the
    // goals could speak of different levels.
    menu.Object().Add<ThemeManagerCurrentLevelProvider_LevelList>().levelList = Levels();
    DressDialog(menu.Object(), dialog, well.Get<Image>());

    auto& graphic = menu.Object().Add<MergeMenu_PlayGraphic>();
    graphic.play = menu;
    graphic.title = ParametersOf(dialog.title);
    graphic.levelList = Levels();
    graphic.levelTargetDisplayerTemplate = DefineTemplate<PlayMenuLevelTargetDisplayer>("PlayMenuGoal", BuildGoal);
    // The row is the parent for goals made from the template, so nothing else should be placed in
    // it. The larger last inset of the Fill keeps the goals off one edge of the well.
    graphic.levelTargetDisplayerParent = AddRow(well, "Row", Fill(10, 6, 10, 40), 10);
    // The menu lists the goals from last to first. This puts them in the order of the level's own counters.
    graphic.levelTargetDisplayerParent->Get<HorizontalLayoutGroup>().reverseArrangement = true;
}

// Makes one powerup tile and returns its component, which AddLevelFace stores in the menu. The
// kind decides both powerupEnum and the unlocked icon, so the two can't disagree. Lock, badge,
// check mark and countdown are all created up front on the face, and the component holds a
// reference to each.
PlayButtonPowerup& AddPowerup(SceneObject& row, std::string name, ShopEnum kind) {
    Button& button = AddPictureButton(row, std::move(name), HuedSprite("tile", Hue::Blue), Sized(200));
    SceneObject& face = FaceOf(button).Object();
    auto& powerup = button.Object().Add<PlayButtonPowerup>();
    powerup.powerupEnum = kind;
    powerup._button = button;
    powerup.buttonImage = FaceOf(button);
    // A pair in fixed order: the blue sprite the face already wears, then the green one. The pair
    // of powerupSprites follows the same pattern, with the lock first and the powerup's own icon
    // second. Swapping the entries of either would swap the looks.
    powerup.buttonSprite = {FaceOf(button).sprite, Sprite::Named(HuedSprite("tile", Hue::Green))};
    powerup.powerupImage = AddImage(face, "", Middle(0, 6, 140));
    powerup.powerupSprites = {Sprite::Named("ui/icons/lock"), ResourceIcons().GetSprite(kind)};
    powerup._badgeMarker = AddBadgeMarker(face, BottomRight(-18, 22, 76), Hue::Orange);
    powerup.checkIconObject = AddImage(face, "ui/icons/check", BottomRight(-18, 26, 92)).Object();
    powerup.timerDisplayer = AddCountdown(face, Bottom(6, 8, 190, 54));
    powerup.lockedToast = "Toast/UnlockAtLevel";
    powerup._playMatch3Holder = LevelHolder();
    powerup.resourceHolder = Wallet();
    powerup.eventHolder = HomeEvents();

    // Idle has no motion and is the clip that Click returns to, so the tile can be clicked again
    // from rest. Click moves the powerup image alone, which leaves the button and its badge
    // steady. It needs powerupImage to be set already.
    powerup._animator = button.Object().Add<Animator>();
    powerup._animator->Add(Clip("Idle"));
    powerup._animator
        ->Add(Clip("Click")
                  .On(*powerup.powerupImage)
                  .RotateBy(Keys::Shake(12, 0.35f))
                  .ScaleBy(Keys::Pulse(1, 1.2f, 0.25f)))
        .Then("Idle");
    return powerup;
}

/// The strip stirs when it shows, and the book keeps floating once it is open.
Animator& AnimateMagicBook(SceneObject& strip, Image& book) {
    // Stage1 leads on to Open only while the parameter stageLevel is above 0, so at 0 the book
    // stirs once and doesn't start to float. The float loops, and no transition leads out of it
    // here. The clips are bound to the book's image, not to the strip.
    auto& animator = strip.Add<Animator>();
    animator.Add(Clip("Stage1").On(book).ScaleBy(Keys::Pulse(1, 1.15f, 0.5f))).Then("Open", If::Above("stageLevel", 0));
    animator.Add(Clip("Open").On(book).MoveByY(Keys::Wave(6, 2)).Loop());
    return animator;
}

// Builds two versions of the same strip, a grey card for a locked book and a purple one with the
// progress bar. Both use the box kStrip and would cover each other, so they are stored separately
// as missionObject and magicBookObject for the component to choose between. The book's picture
// goes by kBook in the open strip and is a little smaller in the locked one.
void AddMagicBook(MergeMenu_Play& menu, SceneObject& panel) {
    constexpr Box kStrip = Bottom(0, 355, kInnerWidth, 160);
    constexpr Box kBook = Left(95, 12, 170);
    auto& book = menu.Object().Add<MergeMenu_PlayMagicBook>();
    book.play = menu;
    book._magicBoodData = MagicBook();
    book.eventHolder = HomeEvents();

    SceneObject& locked = AddCard(panel, "MagicBookLocked", kStrip);
    AddImage(locked, "board/magic_book_0", Left(95, 6, 130).Mirrored()).grey = true;
    // The level named in the text is read from the magic book's data, so changing the requirement
    // there changes the words too.
    ParametersOf(
        AddLabel(locked, "Play/MagicBookLocked", Fill(180, 20, 30, 10).Mirrored(), TextStyles::kNote.Sized(38)))
        .Set("LEVEL", MagicBook().requiredLevel, LocalizationParameters::Refresh::Later);
    book.missionObject = locked;

    SceneObject& strip = AddImage(panel, HuedSprite("tile", Hue::Purple), kStrip).Object();
    book.magicBookObject = strip;
    book.magicBookImage = AddImage(strip, "", kBook.Mirrored());
    // Stages count from 1 but the list from 0, so the picture of stage 1 is magicBookSprites[0]
    // and that of stage 3 is magicBookSprites[2]. Picture 0 is left out of the list, as it belongs
    // to the locked card.
    for (int stage = 1; stage <= MagicBook().stageCount(); ++stage) {
        book.magicBookSprites.push_back(Sprite::Named(fmt::format("board/magic_book_{}", stage)));
    }
    AddLabel(strip, "Play/MagicBook", Middle(30, 38, 440, 56).Mirrored(), TextStyles::On(Hue::Purple, 40));
    book.bookFillBar = AddProgressBar(strip, "Streak", Middle(30, -22, 440, 56).Mirrored(), Hue::Orange);
    // The text is hung on the parent of the fill, beside it, so that it spans the whole bar and
    // isn't a child of the part that grows.
    book.stageText = AddText(*book.bookFillBar->Object().Parent(), "Stage", "", Fill(), TextStyles::kLight.Sized(34));
    book.infoButton = AddIconButton(strip, "MagicBookInfo", "ui/icons/info", Right(-72, 4, 88).Mirrored());
    // This has to follow the assignment of magicBookImage above, which is dereferenced here for
    // the clips.
    book._animator = AnimateMagicBook(strip, *book.magicBookImage);
}

// Lays out the face for an ordinary level from top to bottom and returns the dialog's content, the
// object that AddFaces hands over for switching. It needs menu.content, so the menu must be
// attached before this runs.
SceneObject& AddLevelFace(MergeMenu_Play& menu) {
    const Dialog dialog = AddDialog(*menu.content, "Common/Level", {920, 1260});
    AddGoals(menu, dialog);

    AddLabel(dialog.panel, "Play/ChoosePowerups", Top(0, -500, kInnerWidth, 70));
    SceneObject& row = AddRow(dialog.panel, "Powerups", Top(0, -660, kInnerWidth, 210), 44);
    // Three tiles of 200 with two gaps of 44 take 688 of the row's 780 units. A fourth would need
    // 932 and no longer fit.
    menu.buttonPowerups = {AddPowerup(row, "Rocket", ShopEnum::PowerUpRocket),
                           AddPowerup(row, "Bomb", ShopEnum::PowerUpBomb),
                           AddPowerup(row, "Orb", ShopEnum::PowerUpDiscoBall)};
    AddMagicBook(menu, dialog.panel);

    menu.closeButton = dialog.close;
    // There are two arrangements at the same height: one play button 500 wide in the middle, or a
    // pair of 370 with an ad button. The pair, centred at -200 and 200, runs from -385 to -15 and
    // from 15 to 385, which leaves a gap of 30. The single button would overlap both, so the
    // arrangements are meant to be shown in turn.
    menu.playButton = AddButton(dialog.panel, "StartLevel", "Common/Play", Bottom(0, 168, 500, 170));
    Breathe(menu.playButton->Object(), 1.04f);
    menu.playButtonTwin = AddButton(dialog.panel, "StartLevel", "Common/Play", Bottom(-200, 168, 370, 160).Mirrored());
    menu.adButtonTwin = AddButtonWithIcon(dialog.panel, "StartWithAd", "ui/icons/ad", "Common/Play",
                                          Bottom(200, 168, 370, 160).Mirrored(), Hue::Purple);
    // The badge on the ad button promises one bomb. It is part of the picture here, so it must
    // match what the ad in fact gives.
    AddAdReward(FaceOf(*menu.adButtonTwin).Object(), TopRight(-14, -14, 104).Mirrored(), {{ShopEnum::PowerUpBomb, 1}});
    return dialog.content;
}

// Puts both faces under the same content and lets the special level component hold their roots.
// The close, play and skip buttons of the help face go into the fields ending in _special, so that
// the menu can tell them from those of the level face.
void AddFaces(MergeMenu_Play& menu) {
    auto& faces = menu.Object().Add<MergeMenu_PlaySpecialLevel>();
    faces.menuPlay = menu;
    faces.menuObject_normal = AddLevelFace(menu);

    const Dialog help = AddDialog(*menu.content, "Play/HelpTitle", {920, 1180}, {.ribbon = Hue::Red});
    // The help face starts hidden and the level face stays active, so the two dialogs don't lie
    // over each other before a face has been chosen.
    help.content.SetActive(false);
    faces.menuObject_special = help.content;
    faces.bannerImage = AddImage(AddInset(help.panel, "Banner", Top(0, -380, kInnerWidth, 500)), "", Fill(16));
    AddLabel(help.panel, "Play/HelpCall", Bottom(0, 470, kInnerWidth, 130));
    menu.closeButton_special = help.close;
    menu.playButton_special = AddButton(help.panel, "StartHelp", "Play/Help", Bottom(0, 305, 500, 160));
    menu.skipButton_special = AddButton(help.panel, "SkipHelp", "Common/Skip", Bottom(0, 150, 320, 116), Hue::Cream);
}

// The buy button has two possible places, and the empty groups frameMiddle and frameLeft mark
// them. It starts in the box of frameMiddle. Beside the ad button the place is narrower: -366 to
// -10, against 10 to 366 for the ad, a gap of 20.
void AddRefillButtons(MergeMenu_HeartRefill& menu, SceneObject& panel) {
    constexpr Box kAlone = Bottom(0, 170, 440, 156);
    menu.frameMiddle = AddGroup(panel, "Alone", kAlone);
    // Paying comes first in the order of reading, as in the play menu.
    menu.frameLeft = AddGroup(panel, "Beside", Bottom(-188, 170, 356, 156).Mirrored());
    menu.adButton = AddButtonWithIcon(panel, "HeartForAd", "ui/icons/ad", "Hearts/OneFree",
                                      Bottom(188, 170, 356, 156).Mirrored(), Hue::Purple);
    menu.buyButton = AddButton(panel, "BuyHearts", "", kAlone);

    // The word for continuing and the price row share this box on the button's face, so one of
    // them is to be shown at a time. Gem and number take 92 + 150 = 242 units, which fits the wide
    // button (440 - 48 = 392) as well as the narrow one (356 - 48 = 308).
    constexpr Box kLabel = Fill(24, 28, 24, 8);
    SceneObject& face = FaceOf(*menu.buyButton).Object();
    menu.continueTextObject = AddLabel(face, "Common/Continue", kLabel, TextStyles::On(Hue::Green, 64)).Object();
    menu.pricePackObject = AddRow(face, "Price", kLabel, 0);
    AddImage(*menu.pricePackObject, "ui/icons/gem", Sized(92));
    menu.priceText = AddText(*menu.pricePackObject, "Gems", "", Sized(150, 100), TextStyles::On(Hue::Green, 64));
}

}  // namespace

// The order matters: AttachMenu comes first, as AddFaces builds under menu.content. The caller
// gets the menu back because other parts need it, such as AddChestMenu, which takes a
// MergeMenu_Play.
MergeMenu_Play& AddPlayMenu(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "PlayMenu");
    auto& menu = AttachMenu<MergeMenu_Play>(root, MenuEnum::PlayLevel, AddGroup(root, "Faces"));
    menu.playMatch3Holder = LevelHolder();
    menu.gameScene = SceneValue(SceneNames::kLevel);
    menu.helpScene = SceneValue(SceneNames::kHelpLevel);
    menu.eventHolder = HomeEvents();
    menu.heartCalculator = Hearts();
    menu.playerCalculatorSo_Difficulty = AdaptiveDifficulty();
    menu.mergeAdSo = AdRules();
    menu._helpLevelsData = HelpLevelList();
    AddFaces(menu);
    return menu;
}

// Here the dialog is built before the menu is attached, since its content is what AttachMenu is
// given. The menu shows either a count or the unlimited sign on the same heart.
MergeMenu_HeartRefill& AddHeartRefillMenu(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "HeartRefillMenu");
    const Dialog dialog = AddDialog(root, "Hearts/Title", {880, 940}, {.ribbon = Hue::Red});
    auto& menu = AttachMenu<MergeMenu_HeartRefill>(root, MenuEnum::HeartRefill, dialog.content);
    menu.closeButton = dialog.close;

    SceneObject& heart = AddPrize(dialog.panel, "ui/icons/heart", Top(0, -310, 320)).Object();
    menu.infiniteSignObject = AddImage(heart, "ui/icons/heart-unlimited", Fill()).Object();
    menu.amountText = AddText(heart, "Amount", "", Middle(0, 12, 210, 140), TextStyles::On(Hue::Red, 110));
    TermOf(*menu.amountText);
    // Label and timer sit in one group, so that a single switch can hide the whole countdown.
    menu.timerPackObject = AddGroup(dialog.panel, "NextHeart", Bottom(0, 360, 700, 170));
    AddLabel(*menu.timerPackObject, "Hearts/Next", Top(0, -36, 700, 70));
    menu.timerText = AddTimer(*menu.timerPackObject, Bottom(0, 44, 300, 80));
    AddRefillButtons(menu, dialog.panel);

    menu.mergeAdSo = AdRules();
    menu.eventHolder = HomeEvents();
    menu.resourceHolder = Wallet();
    menu.shopBundleHolder = ShopCatalogue();
    menu.heartCalculator = Hearts();
    menu.notEnoughResourceToast = "Toast/NotEnoughGems";
    menu.fullString = "Hearts/Full";
    return menu;
}

// One menu serves any powerup: title, picture, count and price are left blank, and the text takes
// parameters. Nothing is returned, so other code can't reach the menu through this call.
void AddPowerupBuyMenu(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "PowerupBuyMenu");
    const Dialog dialog = AddDialog(root, "", {880, 940}, {.ribbon = Hue::Purple});
    auto& menu = AttachMenu<MergeMenu_PowerupBuy>(root, MenuEnum::PowerupBuy, dialog.content);
    menu.closeButton = dialog.close;
    menu.titleText = TermOf(dialog.title);
    menu.itemImage = AddPrize(dialog.panel, "", Top(0, -310, 300));
    menu.countText =
        AddText(dialog.panel, "Count", "", Top(170, -420, 180, 110).Mirrored(), TextStyles::kBanner.Sized(92));
    menu.contentText = ParametersOf(AddLabel(dialog.panel, "Play/BuyPowerup", Bottom(0, 350, 700, 150)));
    menu.mainButton = AddButtonWithIcon(dialog.panel, "BuyPowerup", "ui/icons/gem", "", Bottom(0, 170, 400, 156));
    // The price is written on the button's own label, which is why the button is created with an
    // empty term.
    menu.priceText = LabelOf(*menu.mainButton);

    menu.eventHolder = HomeEvents();
    menu.shopBundleHolder = ShopCatalogue();
    menu.textHolder = ResourceTexts();
    menu.spriteHolder = ResourceIcons();
    menu.resourceHolder = Wallet();
    menu.mainScene = HomeSceneName();
}
