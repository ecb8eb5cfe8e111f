/*
 * Builds the HUD on one canvas and copies of some of its parts on a second. AddHud makes the root
 * with its movement component, then four side groups, each registered with the direction that
 * leads off the screen, and fills them with counters, buttons and columns. The overlay is made by
 * the same builders from the same box constants, so its copies line up with the originals. Buttons
 * and counters do not call one another; they are connected through shared holders for events,
 * levels and the player's record.
 */
#include "content/home/Hud.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "content/shop/ShopParts.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/hud/HUDButton.hpp"
#include "home/hud/HUDButtonGraphic.hpp"
#include "home/hud/HUDButtonLayout.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/hud/HUDButton_Menus.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/hud/HUDButton_Resource.hpp"
#include "home/hud/HeartUIHelper.hpp"
#include "home/views/MergeHideWithLevel.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/level/themes/PlayButtonTheme.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/hud/MergeHUD_Movement.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/TextLook.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileVisualView.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

using namespace Widgets;

namespace {

// These four boxes place both the HUD's parts and their overlay copies, so a change here moves the
// two together. The hearts span -318 to -92 from the middle, which leaves 31 units before the
// coins begin at -61.
constexpr Box kHeartsBox = Top(-205, -96, 226, 84);
constexpr Box kChestBox = Bottom(-392, 138, 216);
constexpr Box kPlayBox = Bottom(0, 140, 480, 200);
constexpr Box kCollectionBox = Bottom(392, 138, 216);

// The levels that AddHud pairs with the collection and shop buttons in the list of things hidden
// by level.
constexpr int kCollectionLevel = 3;
constexpr int kShopLevel = 3;

// --- Counters ---

/// Gives a counter a plus, and makes all of it a button.
Button& MakeTappable(HUDButton_Resource& counter) {
    SceneObject& pill = counter.Object();
    // The plus hangs from the icon and not from the pill, so it follows the icon if that is moved.
    AddImage(AddImage(counter.IconPosition(), HuedSprite("badge", Hue::Green), BottomRight(-14, 16, 48)).Object(),
             "ui/icons/plus", Sized(28));
    // Negative insets make the target larger than what is drawn: a pill 84 high takes taps over 84
    // + 14 + 14 = 112.
    Button& button = AddTapArea(pill, "Tap", Fill(-30, -14, 0, -14));
    // This is the click that HUD buttons have in common. The button is returned so that a caller
    // can add what is particular to its counter, as AddCurrency does with OpenShop.
    button.onClick.Add(counter, &HUDButton::OnClickButton);
    return button;
}

void AddCurrency(SceneObject& parent, std::string name, ShopEnum kind, Box box) {
    HUDButton_Resource& counter = AddResourceCounter(parent, std::move(name), kind, box);
    MakeTappable(counter).onClick.Add(counter, &HUDButton_Resource::OpenShop);
}

/// The count sits on the heart, which leaves the pill for the time.
HeartUIHelper& AddHearts(SceneObject& parent, std::string name, Box box) {
    HUDButton_Resource& counter = AddResourceCounter(parent, std::move(name), ShopEnum::Heart, box);
    SceneObject& pill = counter.Object();
    // The text keeps its old local numbers under the new parent, where they no longer fit, so the
    // next line gives it a box of its own. The counter still points at the same text, and its
    // amount therefore goes on showing there.
    counter.amountText->Object().SetParent(counter.IconPosition(), Keep::LocalPose);
    Middle(0, 4, 76, 64).ApplyTo(counter.amountText->Object());
    SetStyle(*counter.amountText, TextStyles::On(Hue::Red, 46));

    // The refill time and the word for full hearts share this box, and would overprint each other
    // if both were visible. It begins 76 units in, to clear the heart.
    constexpr Box kStatus = Fill(76, 0, 20, 0);
    constexpr TextStyle kStyle = TextStyles::kBody.Sized(40);
    auto& hearts = pill.Add<HeartUIHelper>();
    hearts.heartCountText = counter.amountText;
    hearts.reloadTimerText = AddText(pill, "Refill", "", kStatus, kStyle);
    hearts.fullTextObject = AddLabel(pill, "Hearts/Full", kStatus, kStyle).Object();
    // Added after the count has moved to the icon, so it covers both the plain heart and the
    // number. The time left is a child of this picture, and so appears and disappears with it.
    hearts.infiniteTimerObject = AddImage(counter.IconPosition(), "ui/icons/heart-unlimited", Fill()).Object();
    hearts.infiniteTimerText = AddText(*hearts.infiniteTimerObject, "Unlimited", "", Middle(120, -2, 134, 70), kStyle);
    hearts.saveIntTimer_heart = HeartCounter();
    hearts.heartCalculator = Hearts();
    hearts.hudButtonResourceHeart = counter;
    hearts.eventHolder = HomeEvents();
    return hearts;
}

// --- Buttons ---

void AddProfileButton(SceneObject& parent) {
    // One size for the button's box and the view inside it, so that the two stay equal.
    constexpr float kSize = 156;
    Button& button = AddPictureButton(parent, "ProfileButton", "ui/glow", TopLeft(102, -100, kSize));
    AddProfileView(FaceOf(button).Object(), {}, kSize);
    auto& profile = button.Object().Add<HUDButton_Profile>();
    profile.thisButton = button;
    profile.eventHolder = HomeEvents();
    AddBounce(profile);
}

void AddSettingsButton(SceneObject& parent) {
    Button& button = AddIconButton(parent, "SettingsButton", "ui/icons/settings", TopRight(-72, -96, 112));
    auto& settings = button.Object().Add<HUDButton_Settings>();
    settings.thisButton = button;
    settings.eventHolder = HomeEvents();
    AddBounce(settings);
}

// The disc, strip and badge all hang from one group, which is returned so that AddHud can hide the
// whole button by level.
SceneObject& AddShopButton(SceneObject& parent) {
    SceneObject& root = AddGroup(parent, "ShopButton", BottomLeft(104, 392, 168, 184));
    auto& shop = root.Add<HUDButton_Shop>();
    shop._button = AttachHudDisc(root, "ui/icons/shop", Hue::Purple);
    shop.eventHolder = HomeEvents();
    shop.badgeMarker = AddBadgeMarker(root, TopRight(-20, -20, 62));
    shop.permissionFreeChest = FreeChestPermission();
    AddButtonStrip(root, "Hud/Shop");
    AddBounce(shop);
    return root;
}

// The contents follow the box's width: at 216 the icon is about 160 wide and the label 180. The
// button comes back without any behaviour, which the collection and chest builders add and the
// overlay's chest does without.
Button& AddDockButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view term, Box box) {
    Button& button = AddPictureButton(parent, std::move(name), HuedSprite("tile", Hue::Cream), box);
    SceneObject& face = FaceOf(button).Object();
    AddImage(face, icon, Middle(0, 34, box.size.x * 0.74f));
    AddLabel(face, term, Bottom(0, 50, box.size.x - 36, 54), TextStyles::kHeading.Sized(36));
    return button;
}

// Returns the object and not the component, since one caller hides it by level and the other
// attaches an overlay part to it.
SceneObject& AddCollectionButton(SceneObject& parent, std::string name, Box box) {
    Button& button = AddDockButton(parent, std::move(name), "ui/icons/book", "Hud/Collection", box);
    auto& collection = button.Object().Add<HUDButton_Collection>();
    collection.thisButton = button;
    collection.eventHolder = HomeEvents();
    collection.itemHolder = MergeCatalogue();
    collection.badgeMarker = AddBadgeMarker(button.Object());
    AddBounce(collection);
    return button.Object();
}

/// The label's look while it shows a number, and while it calls for help.
const std::string& PlayLabelLook(std::string_view name, Color outline) {
    // The caller gets the look's name, which is how the play button refers to it. Looks are told
    // apart by that name, so a different outline needs a different name.
    return Assets::Define<TextLook>(name,
                                    [=](TextLook& look) { look.effects = {.outline = outline, .shadow = outline}; })
        .Name();
}

PlayButtonTheme& PlayTheme(Hue button, Hue plate) {
    const std::string background = HuedSprite("button", button);
    const std::string foreground = HuedSprite("tile", plate);
    // The name joins both sprites because the themes in use share a green button and differ in the
    // plate alone. Named after the button's hue only, the normal and the hard theme would claim
    // the same asset.
    return Assets::Define<PlayButtonTheme>("PlayButton/" + background + "/" + foreground, [&](PlayButtonTheme& theme) {
        theme.background = Sprite::Named(background);
        theme.foreground = Sprite::Named(foreground);
    });
}

/// Play is green wherever it is pressed; the plate behind the level's number warns of a hard level, in the hue that
/// the level's own screens take.
void AddPlayThemes(HUDButton_Play& play) {
    play.Object().Add<ThemeManagerCurrentLevelProvider_LevelList>().levelList = Levels();
    auto& themes = play.Object().Add<PlayButtonThemeManager>();
    // Background first, then the plate, matching the two sprites of a theme. Both images must
    // already be assigned, which is why AddPlayButton calls this at its end.
    themes.target = {play.buttonImage, play.buttonInnerImage};
    themes.normalTheme = PlayTheme(Hue::Green, Hue::Orange);
    themes.hardTheme = PlayTheme(Hue::Green, Hue::Red);
    themes.superHardTheme = PlayTheme(Hue::Green, Hue::Purple);
    themes.helpTheme = PlayTheme(Hue::Green, Hue::Blue);
    themes.helpLevelsData = HelpLevelList();
}

HUDButtonLayout& AddSideColumn(SceneObject& parent, std::string name, Box box) {
    SceneObject& column = AddColumn(parent, std::move(name), box, 14);
    // Stacks the buttons from the top, so a column with few of them does not float in the middle
    // of its box. Four boxes of kSideButton take 4 * 190 + 3 * 14 = 802 of the 1000 units.
    column.Get<VerticalLayoutGroup>().childAlignment = Anchor::kTop;
    auto& layout = column.Add<HUDButtonLayout>();
    layout.layoutTranform = column;
    layout.layoutRect = column;
    return layout;
}

// --- The whole ---

MergeHUD& AddHudRoot(Scene& scene) {
    Canvas& canvas = AddScreenCanvas(scene, "Hud", CanvasOrder::kHud);
    SceneObject& root = canvas.Object();
    root.SetTag("UICanvas");
    auto& hud = root.Add<MergeHUD>();
    hud.playMatch3Holder = LevelHolder();
    hud.layerHolder = HomeLayers();
    hud.hudCanvas = canvas;

    auto& movement = root.Add<MergeHUD_Movement>();
    movement.mergeHUD = hud;
    movement.moveCurve = {{0, 0, 0, 2.4f}, {1, 1}};
    movement.duration = 0.5f;
    // The HUD and its movement refer to each other. AddSide reaches the movement through this
    // field, so it has to be set before the first side is added.
    hud.mergeHUDMovement = movement;
    return hud;
}

// `outwards` is a unit vector with y pointing up, {0, 1} for the top. The movement is given the
// group itself, so a new part travels with a side simply by being placed under it.
SceneObject& AddSide(MergeHUD& hud, std::string name, Vector2 outwards) {
    SceneObject& side = AddGroup(hud.Object(), std::move(name));
    hud.mergeHUDMovement->_sideParts.push_back({outwards, side});
    return side;
}

void FillTopBar(SceneObject& top) {
    // Added first, to lie behind the counters. Centred 110 below the top edge and 220 high, it
    // covers exactly the top 220 units; it gives up its aspect ratio to span the width, and the
    // half turn reverses the fade.
    Image& shadow = AddImage(top, "ui/fade", Across(1, -110, 220), Theme::kNight.WithAlpha(0.5f));
    shadow.preserveAspect = false;
    shadow.Object().SetLocalAngle(180);

    AddProfileButton(top);
    HeartUIHelper& hearts = AddHearts(top, "Hearts", kHeartsBox);
    // The tap is added here and not in AddHearts, because the overlay uses that function too and
    // its copy needs none. Hearts lead to the refill menu, where coins and gems lead to the shop.
    AddTapArea(hearts.Object(), "Tap", Fill(-30, -14, 0, -14)).onClick.Add(hearts, &HeartUIHelper::OpenHeartRefillMenu);
    AddCurrency(top, "Coins", ShopEnum::Coin, kHudCoinsBox);
    AddCurrency(top, "Gems", ShopEnum::Gem, kHudGemsBox);
    AddSettingsButton(top);
}

void AddOverlay(Scene& scene) {
    Canvas& canvas = AddScreenCanvas(scene, "HudOverlay", CanvasOrder::kHudOverlay);
    // Some copies are complete buttons, click components included. With the pointer off for the
    // whole canvas they cannot be pressed, and do not take taps meant for the HUD's own buttons.
    canvas.receivesPointer = false;
    SceneObject& root = canvas.Object();
    auto& overlay = root.Add<MergeHUDOverlay>();
    overlay.layerHolder = HomeLayers();
    overlay.overlayCanvas = canvas;

    // Tags a copy with the kind of HUD part it repeats and registers it with the overlay. All
    // parts get the same delay before hiding.
    const auto addPart = [&overlay](HUDEnum type, SceneObject& copy) {
        auto& part = copy.Add<MergeHUDOverlay_PartBase>();
        part.partType = type;
        part.hideDelay = 2.2f;
        overlay._parts.push_back(part);
    };
    addPart(HUDEnum::Heart, AddHearts(root, "OverlayHearts", kHeartsBox).Object());
    // Made with AddResourceCounter and not AddCurrency, so these copies have neither the plus nor
    // a tap area.
    addPart(HUDEnum::Coin, AddResourceCounter(root, "OverlayCoins", ShopEnum::Coin, kHudCoinsBox).Object());
    addPart(HUDEnum::Gem, AddResourceCounter(root, "OverlayGems", ShopEnum::Gem, kHudGemsBox).Object());
    addPart(HUDEnum::Play, AddPlayButton(root, "OverlayPlay", kPlayBox).Object());
    addPart(HUDEnum::Collection, AddCollectionButton(root, "OverlayCollection", kCollectionBox));
    // Only a picture: a second chest button would earn every chest again.
    addPart(HUDEnum::Chest, AddDockButton(root, "OverlayChest", "ui/icons/chest", "Hud/Chests", kChestBox).Object());
}

}  // namespace

HUDButton_Play& AddPlayButton(SceneObject& parent, std::string name, Box box) {
    Button& button = AddButton(parent, std::move(name), "", box);
    SceneObject& face = FaceOf(button).Object();
    AddLabel(face, "Common/Play", Left(160, 14, 240, 130).Mirrored(), TextStyles::kTitle.Sized(88));

    auto& play = button.Object().Add<HUDButton_Play>();
    play.thisButton = button;
    play.buttonImage = FaceOf(button);
    play.buttonInnerImage = AddImage(face, HuedSprite("tile", Hue::Orange), Right(-112, 10, 160, 140).Mirrored());
    play.levelText =
        AddText(play.buttonInnerImage->Object(), "Level", "", Fill(18, 20, 18, 10), TextStyles::On(Hue::Orange, 72));
    // One text serves two purposes: a level's number, or the term in helpString when the level is
    // a help level. It therefore needs the localizing component as well as a look for each case.
    play.levelLocalize = TermOf(*play.levelText);
    play.levelTextFont_normal = PlayLabelLook("PlayLevelLook", EdgeOf(Hue::Orange));
    play.levelTextFont_help = PlayLabelLook("PlayHelpLook", EdgeOf(Hue::Blue));
    play.helpString = "Hud/Help";
    play.eventHolder = HomeEvents();
    play._helpLevelsData = HelpLevelList();
    play.playMatch3Holder = LevelHolder();

    // This button has its own animator and a clip called "Clicked", where AddBounce would supply
    // "ClickBounce". Calling AddBounce on it as well would put a second Animator on the same
    // object.
    play._animator = button.Object().Add<Animator>();
    play._animator->Add(Clip("Idle"));
    play._animator->Add(Clip("Clicked").Squash(Keys::Shake(0.08f, 0.35f, 3, 1))).Then("Idle");
    AddPlayThemes(play);
    return play;
}

// Meant to be called once per scene, since the component itself earns the chests. That is why the
// overlay goes straight to AddDockButton for its copy.
HUDButton_Chest& AddChestButton(SceneObject& parent, Box box) {
    Button& button = AddDockButton(parent, "ChestButton", "ui/icons/chest", "Hud/Chests", box);
    auto& chest = button.Object().Add<HUDButton_Chest>();
    chest.thisButton = button;
    chest._badgeMarker = AddBadgeMarker(button.Object());
    chest.chestSprite = Sprite::Named("ui/icons/chest");
    chest.noEmptyCellToast = "Hud/NoRoom";
    chest.audioClick = Sound("home/chest");
    chest.playMatch3Holder = LevelHolder();
    chest.eventHolder = HomeEvents();
    chest.playerDataHolder = PlayerRecord();
    chest.saveIntChestDropped = SavedInt("ChestDropped");
    chest.saveIntChestToOpen = ChestsWaiting();
    chest.ItemHolder = MergeCatalogue();
    AddBounce(chest);
    return chest;
}

HUDButton_Update& UpdateButtonTemplate() {
    return DefineTemplate<HUDButton_Update>("UpdateButton", [](SceneObject& root) {
        // The size comes first because AttachHudDisc reads the root's width. From 160 by 190 it
        // makes a disc of 160 and leaves 30 units below, where the strip begins.
        kSideButton.ApplyTo(root);
        auto& update = root.Add<HUDButton_Update>();
        update.thisButton = AttachHudDisc(root, "ui/icons/update", Hue::Blue);
        AddButtonStrip(root, "Hud/Update");
        AddBounce(update);
    });
}

Hud AddHud(Scene& scene) {
    MergeHUD& hud = AddHudRoot(scene);
    FillTopBar(AddSide(hud, "Top", {0, 1}));
    SceneObject& left = AddSide(hud, "Left", {-1, 0});
    SceneObject& right = AddSide(hud, "Right", {1, 0});
    SceneObject& bottom = AddSide(hud, "Bottom", {0, -1});
    // As a raycast target the dock catches taps that miss its buttons, so they do not reach the
    // garden behind. It is the first child of its side, and the buttons lie over it.
    AddImage(bottom, "ui/dock", Across(0, 84, 184, -60)).raycastTarget = true;

    auto& unlocks = hud.Object().Add<MergeHideWithLevel>();
    unlocks.playHolder = LevelHolder();
    // A locked tile in the collection button's own box. It is made before the button, which covers
    // it once shown; while the button is hidden by level, the lock is what the player sees. The
    // shop button gets no such tile, so its place stays empty.
    AddImage(AddImage(bottom, HuedSprite("tile", Hue::Blue), kCollectionBox).Object(), "ui/icons/lock",
             Middle(0, 6, 110));
    unlocks.hideList = {{kShopLevel, AddShopButton(left)},
                        {kCollectionLevel, AddCollectionButton(bottom, "CollectionButton", kCollectionBox)}};

    AddOverlay(scene);
    // The values are matched to the struct by position. Both columns have the same type, so
    // swapping them would still compile and would put the offers on the events' side. Braced
    // values are evaluated from left to right, so the play button is created first and the right
    // column last.
    return {hud, AddPlayButton(bottom, "PlayButton", kPlayBox), AddChestButton(bottom, kChestBox),
            AddSideColumn(left, "LeftColumn", TopLeft(104, -720, 170, 1000)),
            AddSideColumn(right, "RightColumn", TopRight(-104, -720, 170, 1000))};
}
