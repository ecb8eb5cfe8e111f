/*
 * Builds the HUD's booster buttons and the three screens behind them: picking a cell, confirming,
 * and buying. The bar comes first, as the buttons are its children; each button then gets an
 * unlocked look, a locked look and a toast, and keeps pointers to them. The picking and confirming
 * screens share one prompt layout and differ in what they do with its taps. Pictures and texts
 * that depend on the booster are left empty here and handed to the screen components. Sounds,
 * fades and closing are wired through events.
 */
#include "content/match3/powerups/BoosterScreens.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/routines/DelayedActions.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "match3/level/themes/LevelThemes.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"
#include "match3/powerups/boosters/BoosterExploderScreen.hpp"
#include "match3/powerups/boosters/BoosterPurchaseScreen.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/core/Strings.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/PointerEventTrigger.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::Tutorial::TutorialOnTopManager;
using DrelkAssets::UiScreenSystem::UiScreen;

namespace {

// Three levels of sorting: the bar lies under the HUD, the prompt over it, and a button that the
// prompt lifts lies 10 above the prompt, so that the prompt's shade does not cover it.
constexpr int kBarOrder = CanvasOrder::kHud - 10;
constexpr int kPromptOrder = CanvasOrder::kOverHud;
constexpr int kLiftedButtonOrder = kPromptOrder + 10;

/// From edge to edge of the screen, whose bottom it stands on.
constexpr Box kDock = Across(0, 116, 244);
constexpr float kButtonSize = 172;
// Middle of slot 0. With the pitch of 198 the four slots lie at -404, -206, -8 and 190, and
// buttons 172 wide leave gaps of 26.
constexpr float kFirstButtonX = -404;
constexpr float kButtonPitch = 198;
constexpr Box kCornerBadge = BottomRight(-20, 24, 72);

constexpr int kBoostersInAPurchase = 3;

/// A bubble over a locked button, which goes again by itself.
void AddLockedToast(BoosterButton& button, float buttonX) {
    constexpr Vector2 kSize{420, 120};
    // The furthest left that the bubble's middle may go while its edge keeps 20 from the side of
    // the screen. If the screen were 1080 wide, this would be -540 + 210 + 20 = -310.
    constexpr float kFurthestLeft = -Theme::kScreenSize.x / 2 + kSize.x / 2 + 20;
    // Pushes the bubble right only as far as it needs. With that limit, the button at -404 gets a
    // shift of 94, and the one at -206 gets none.
    const float shift = std::max(0.0f, kFurthestLeft - buttonX);

    SceneObject& root = AddGroup(button.Object(), "LockedToast");
    SceneObject& content = AddGroup(root, "Content");
    // The last argument is where the button's middle falls along the bubble, as a share of its
    // width. Unshifted it is 0.5; a shift of 94 makes it 0.5 - 94 / 420, or about 0.28.
    Text& text = AddSpeechBubble(content, "Booster/Locked", Top(shift, 100, kSize.x, kSize.y), 0.5f - shift / kSize.x);
    AttachPopAnimator(content, WholeOf(text));
    button.lockedToast = AttachScreen(root, content);
    button.lockedToastParamsManager = ParametersOf(text);

    auto& timer = root.Add<DelayedActionRunner>();
    timer.delay = 1.6f;
    // Unscaled, so that the toast also goes away while game time is slowed or stopped.
    timer.useUnscaledTime = true;
    timer.action.Add(*button.lockedToast, &UiScreen::Hide);
    // Each showing starts the timer, and the timer's action hides the toast again.
    button.lockedToast->onShow.Add(timer, &DelayedActionRunner::Run);
}

// The sprite's name is part of the asset's, so each hue has a theme of its own and buttons of one
// hue ask for the same name.
BoosterButtonTheme& ButtonTheme(Hue hue) {
    const std::string sprite = HuedSprite("round", hue);
    return Assets::Define<BoosterButtonTheme>(
        "BoosterButtonTheme " + sprite, [&](BoosterButtonTheme& theme) { theme.background = Sprite::Named(sprite); });
}

void FollowDifficulty(Image& background) {
    auto& themes = background.Object().Add<BoosterButtonThemeManager>();
    themes.normalTheme = ButtonTheme(Hue::Cream);
    themes.hardTheme = ButtonTheme(Hue::Orange);
    themes.superHardTheme = ButtonTheme(Hue::Purple);
    themes.target.backgrounds = {background};
}

// All of this hangs under the "Use" button, whose object is also `unlockedGroup`, so that one
// switch shows or hides the whole look. The cream sprite is only the first one, as the theme
// manager has the face as its target.
void AddUnlockedLook(BoosterButton& button) {
    button.unlockedButton = AddPictureButton(button.Object(), "Use", HuedSprite("round", Hue::Cream), Fill());
    button.unlockedGroup = button.unlockedButton->Object();
    SceneObject& face = FaceOf(*button.unlockedButton).Object();
    FollowDifficulty(FaceOf(*button.unlockedButton));
    button.icon = AttachImage(AddGroup(face, "Icon", Middle(0, 6, kButtonSize * 0.7f)), "");

    button.countText = AddBadge(face, "", kCornerBadge, Hue::Red);
    button.countGroup = WholeOf(*button.countText);
    // The same corner as the count badge. The two would cover each other if both groups were
    // active.
    button.buyGroup = AddGroup(face, "Buy", kCornerBadge);
    AttachImage(*button.buyGroup, HuedSprite("badge", Hue::Green));
    AddImage(*button.buyGroup, "ui/icons/plus", Fill(16));
    button.freeGroup = AddGroup(face, "Free", Bottom(0, 12, 150, 56));
    AttachImage(*button.freeGroup, HuedSprite("bar-fill", Hue::Green));
    AddLabel(*button.freeGroup, "Common/Free", Fill(12, 4, 12, 4), TextStyles::On(Hue::Green, 34));
}

/// Darkens the garden while the screen shows. It is a sprite behind the board, so that the board stays lit.
void DimGarden(UiScreen& screen) {
    constexpr float kFadeSeconds = 0.15f;
    SpriteRenderer& shade = AddSprite(screen.Object(), "fx/square", BoardOrder::kTiles - 50);
    shade.Object().SetLocalScale(4 * Theme::kScreenSize.y);
    shade.color = Theme::kShade.WithAlpha(0);
    // Disabled as well as clear, so that nothing is drawn before the first showing.
    shade.SetEnabled(false);
    // The sprite has to be enabled before it fades in. On hiding it is disabled only when the fade
    // has finished, since doing so at once would cut the fade short.
    screen.onShow.Add(shade, [&shade] {
        shade.SetEnabled(true);
        Tween::Alpha(shade.Object(), Theme::kShade.a, kFadeSeconds);
    });
    screen.onHide.Add(shade, [&shade] {
        Tween::Alpha(shade.Object(), 0, kFadeSeconds).OnFinished(shade, &Component::SetEnabled, false);
    });
}

// The icon, name and prompt belong to the booster and not to the layout, so they start empty and
// the screen keeps pointers to them. Returns the banner, which the caller uses for the pop
// animation.
SceneObject& AddPromptBanner(BoosterPromptScreen& screen, SceneObject& content) {
    SceneObject& banner = AddGroup(content, "Banner", Top(0, -174, 1068, 336));
    AttachImage(banner, "ui/panel-blue");
    AddRays(banner, Left(180, 0, 300).Mirrored());
    screen.boosterIcon = AddImage(banner, "", Left(180, 0, 210).Mirrored());
    Breathe(screen.boosterIcon->Object());
    screen.boosterName =
        TermOf(AddLabel(banner, "", Middle(130, 68, 640, 100).Mirrored(), TextStyles::kTitle.Colored(Theme::kGold)));
    screen.boosterPrompt =
        TermOf(AddLabel(banner, "", Middle(130, -46, 640, 130).Mirrored(), TextStyles::kLight.Sized(44)));
    return banner;
}

// With a rate of 3 and a lifetime of 1 about three rings or rays are alive at a time. Prewarming
// has them there from the first moment, instead of building up over a second.
ParticleSettings ButtonHalo() {
    return {.sprites = {"fx/ring", "fx/rays"},
            .looping = true,
            .prewarm = true,
            .rate = 3,
            .lifetime = 1,
            .size = 340,
            .rotation = {0, 360},
            .color = Theme::kSunlight,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.45f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.3f)};
}

/// Returns what takes the taps, all over the screen.
PointerEventTrigger& BuildPromptScreen(BoosterPromptScreen& screen, SceneObject& content) {
    AddImage(content, "ui/dock", kDock, Theme::kShade);
    // Clear, because this layer is there to catch taps and not to darken: the dimming is left to
    // the sprite behind the board.
    auto& taps = AddShade(content, Color::Clear()).Object().Add<PointerEventTrigger>();
    screen.boosterButtonParticle = AddUiParticles(content, ButtonHalo()).Object().Get<ParticleSystem>();
    AttachPopAnimator(content, AddPromptBanner(screen, content));
    UiScreen& uiScreen = AttachScreen(screen.Object(), content);
    uiScreen.onShow.Add(Sound("powerup/booster_select"), &ScriptableAudio::Play);
    DimGarden(uiScreen);

    // Lifts the chosen booster's button out of the bar. The sorting layer is set along with the
    // order, since orders compare only within one layer.
    screen.onTopManager = screen.Object().Add<TutorialOnTopManager>();
    screen.onTopManager->sortingOrder = kLiftedButtonOrder;
    screen.onTopManager->setSortingLayer = true;
    screen.onTopManager->sortingLayer = "UI";
    return taps;
}

// The prompt's taps go to the exploder screen, which looks for the cell under the finger with a
// ray.
void AddPickingScreen(Scene& scene) {
    SceneObject& root = AddScreenCanvas(scene, "BoosterPicking", kPromptOrder).Object();
    auto& screen = root.Add<BoosterExploderScreen>();
    screen.eventTrigger = BuildPromptScreen(screen, AddGroup(root, "Content"));
    screen.rayDistance = 100;
    // A mask has one bit for each layer, so the layer's number has to be shifted: layer 3 would
    // give 8. Rays then meet board cells and pass through the rest.
    screen.layerMask = 1 << kBoardCellLayer;
}

// Has the same prompt as picking, but the taps around it go to `background`, and a button of its
// own confirms.
void AddConfirmationScreen(Scene& scene) {
    SceneObject& root = AddScreenCanvas(scene, "BoosterConfirmation", kPromptOrder).Object();
    SceneObject& content = AddGroup(root, "Content");
    auto& screen = root.Add<BoosterConfirmationScreen>();
    screen.background = BuildPromptScreen(screen, content);

    constexpr Vector2 kButton{480, 150};
    // Added after the prompt's full-screen tap layer, so that the button lies over it and gets its
    // own taps.
    screen.button = AddButton(content, "Confirm", "", Bottom(0, 335, kButton.x, kButton.y));
    screen.buttonText =
        AddText(FaceOf(*screen.button).Object(), "Label", "", Fill(30, 28, 30, 9), TextStyles::On(Hue::Green, 62));
}

// The button's own icon and label are given to the price displayer, so the price is drawn inside
// the button and needs no texts of its own here.
void AddPriceButton(BoosterPurchaseScreen& screen, SceneObject& panel) {
    Button& button = AddButtonWithIcon(panel, "Purchase", "ui/icons/gem", "", Bottom(0, 170, 400, 150));
    auto& price = button.Object().Add<ResourcePriceDisplayer_IconAndText>();
    price.resourceIcon = IconOf(button);
    price.priceText = LabelOf(button);
    price.priceTextColor_hasNotResource = Color::Hex(0xFFB4A8);
    screen.purchaseButton = button;
    screen.serializablePriceDisplayer = price;
    screen.serializableResource = Currency(ShopEnum::Gem);
    // Three listeners answer a purchase that the player cannot pay for: a sound, a toast, and the
    // shop event of the home events.
    screen.onNotEnoughResource.Add(Sound("ui/denied"), &ScriptableAudio::Play);
    screen.onNotEnoughResource.AddStatic([] { ToastManager::TryShowToast(LocalizedString("Toast/NotEnoughGems")); });
    screen.onNotEnoughResource.Add(HomeEvents(), &MergeEventHolderSciptable::ButtonShopPurchase);
}

void AddPurchaseScreen(Scene& scene) {
    SceneObject& root = AddScreenCanvas(scene, "BoosterPurchase", CanvasOrder::kMenu).Object();
    const Dialog dialog = AddDialog(root, "", {820, 940});
    auto& screen = root.Add<BoosterPurchaseScreen>();
    screen.count = kBoostersInAPurchase;
    // As the language writes a count of items.
    const TextHolderScriptable& texts = ResourceTexts();
    // Turns the translated pattern into a format string. If the pattern were "x#" and the part to
    // replace "#", this would give "x{0}", and a count of 3 would read "x3".
    screen.countString = Strings::Replace(texts.shopAmountMultiplier.Translate(), texts.shopAmountReplaceString, "{0}");
    screen.boosterName = TermOf(dialog.title);

    AddRays(dialog.panel, Top(0, -320, 520), Theme::kGold);
    screen.boosterIcon = AddImage(dialog.panel, "", Top(0, -310, 300));
    Bob(screen.boosterIcon->Object());
    screen.countText =
        AddText(dialog.panel, "Count", "", Top(170, -430, 200, 120).Mirrored(), TextStyles::kBanner.Sized(96));
    screen.boosterDescription = TermOf(AddLabel(dialog.panel, "", Bottom(0, 345, 640, 140)));
    AddPriceButton(screen, dialog.panel);
    dialog.close->onClick.Add(AttachScreen(root, dialog.content), &UiScreen::Hide);
}

}  // namespace

SceneObject& AddBoosterBar(Scene& scene) {
    SceneObject& bar = AddScreenCanvas(scene, "BoosterBar", kBarOrder).Object();
    AddImage(bar, "ui/dock", kDock);
    return bar;
}

// The locked and the unlocked look fill the same square, each in a group of its own for the button
// to switch. Calling this twice for one booster would add its purchase sound twice.
BoosterButton& AddBoosterButton(SceneObject& bar, std::string name, BoosterBase& booster, int slot) {
    // Slot 2, for instance, comes to -404 + 2 * 198 = -8. A slot past 3 would run into the end
    // that the bar leaves free.
    const float x = kFirstButtonX + kButtonPitch * static_cast<float>(slot);
    auto& button = AddGroup(bar, std::move(name), Bottom(x, 112, kButtonSize)).Add<BoosterButton>();
    button.booster = booster;
    booster.Added.Add(Sound("reward/purchase"), &ScriptableAudio::Play);
    // The bundles that are sold during a level go through the wallet, of which the booster hears nothing.
    Wallet().OnResourceChangeEvent.Add(button, &BoosterButton::UpdateUnlockedUI);
    AddUnlockedLook(button);
    button.lockedButton = AddIconButton(button.Object(), "Locked", "ui/icons/lock", Fill(), Hue::Grey);
    button.lockedGroup = button.lockedButton->Object();
    // The toast needs the button's place as well, to keep its bubble on the screen. It is added
    // last, so that it lies over both looks.
    AddLockedToast(button, x);
    return button;
}

void AddBoosterScreens(Scene& scene) {
    AddPickingScreen(scene);
    AddConfirmationScreen(scene);
    AddPurchaseScreen(scene);
}
