/*
 * Builds what a player sees when the moves run out, when a level is lost and when leaving it is
 * considered. Two bands share one builder and hide when their clip ends; two dialogs, the offer of
 * more moves and the exit question, show the same warnings in a stage of the same size. The
 * functions make the objects and hand references to screen components, which act on them at run
 * time. A component's buttons have to be assigned before a later step dereferences them.
 */
#include "content/match3/screens/LossScreens.hpp"

#include "content/framework/Flights.hpp"
#include "content/framework/Sounds.hpp"
#include "content/match3/screens/DifficultyLooks.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/match3/screens/LossWarnings.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/Ads.hpp"
#include "content/shop/Offers.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/flying/FlyingCanvasObject.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/loss/AddMovesScreen.hpp"
#include "match3/level/loss/AddMovesScreen_AdLayout.hpp"
#include "match3/level/loss/ExitConfirmationScreen.hpp"
#include "match3/level/loss/LoseConfirmationPromptData.hpp"
#include "match3/level/loss/OutOfMovesScreen.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"
#include "services/wallet/ScriptableResource.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::FlyingCanvasObject::FlyingCanvasObject;
using DrelkAssets::UiScreenSystem::UiScreen;

namespace {

constexpr float kDialogWidth = 880;
// The panel grows by 160 for a second button, from 970 to 1130, and the buy button rises by the
// same 160, from 185 to 345, so it keeps its distance from the stage. Change one pair and the
// other has to follow.
constexpr float kHeightForOneButton = 970;
constexpr float kHeightForTwoButtons = 1130;
/// Where the offer and the warnings show.
constexpr Box kStage = Top(0, -410, 720, 520);
constexpr Box kOnlyButton = Bottom(0, 185, 620, 160);
constexpr Box kUpperButton = Bottom(0, 345, 620, 160);
constexpr Box kLowerButton = Bottom(0, 175, 520, 140);

SceneObject& AddScreenRoot(SceneObject& canvas, std::string name) {
    return AttachCanvas(AddGroup(canvas, std::move(name)), CanvasOrder::kMenu).Object();
}

// Runs for 1.5 seconds. The words come in from the right between 0.1 and 0.45, rest until 1.2 and
// leave to the left. The onlooker is gone by 1.35, before the cloth has folded, so that nobody is
// left standing over nothing.
Clip BandSweep(SceneObject& band, SceneObject& label, SceneObject& onlooker, std::string_view sound) {
    constexpr float kLeaving = 1.3f;
    constexpr float kGone = 1.5f;
    return Clip("Sweep")
        .At(0, Sound(sound), &ScriptableAudio::Play)
        // The cloth unrolls from a strip and fades in as it does: at full strength from nothing, its first frame
        // would be a bare line across the screen.
        .On(band)
        .ScaleY({{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {kLeaving, 1}, {kGone, 0, Ease::In}})
        .Alpha({{0, 0}, {0.12f, 1}})
        .On(onlooker)
        .Scale({{0.15f, 0}, {0.45f, 1, Ease::OutBack}, {kLeaving - 0.15f, 1}, {kLeaving + 0.05f, 0, Ease::In}})
        .On(label)
        .MoveByX({{0.1f, 1300}, {0.45f, 0, Ease::OutBack}, {kLeaving - 0.1f, 0}, {kGone, -1300, Ease::In}});
}

/// Sweeps across the screen with a few words on it and someone looking over it, and hides itself.
struct Band {
    UiScreen& screen;
    Image& cloth;
    Text& label;
};

// The name serves twice, for the object and for the term of its words: "OutOfMoves" reads its text
// from "Level/OutOfMoves", so renaming a band also changes the term it looks up.
Band AddBand(SceneObject& canvas, const std::string& name, std::string_view picture, std::string_view sound) {
    SceneObject& root = AddScreenRoot(canvas, name);
    SceneObject& content = AddGroup(root, "Content");
    AddShade(content, Theme::kShade.WithAlpha(0.6f));
    // The picture sits 300 above this group of no size, and the clip scales the group, so the
    // onlooker grows out of the band instead of out of its own middle.
    SceneObject& onlooker = AddGroup(content, "Onlooker", Sized(0));
    AddImage(onlooker, picture, Middle(0, 300, 460, 640));
    Image& cloth = AddImage(content, "level/screens/band_normal", Across(0.5f, 0, 300, -20));
    Text& label = AddLabel(content, "Level/" + name, Middle(0, 6, 960, 170), TextStyles::kTitle.Sized(104));
    UiScreen& screen = AttachScreen(root, content);
    Animate(content, BandSweep(cloth.Object(), label.Object(), onlooker, sound).AtEnd(screen, &UiScreen::Hide));
    return {screen, cloth, label};
}

// --- The offer ---

void BuildMovesBadge(SceneObject& root) {
    root.Rect().SetSize(Vector2(280));
    AttachImage(root, "level/hud/medallion_bonus");
    // AddOffer looks this child up by its name and dereferences the result, so the two names have
    // to match.
    AddText(root, "Count", "", Sized(160, 130), TextStyles::On(Hue::Green, 100));
}

void BuildBadgeCarrier(SceneObject& root) {
    auto& carrier = root.Add<FlyingCanvasObject>();
    SetUpFlight(carrier);
    carrier.scaleCurve = {{0, 1}, {0.35f, 1.35f}, {1, 0.9f}};
    carrier.onTargetReached.Add(Sound("level/extra_moves"), &ScriptableAudio::Play);
}

// Builds all three power-ups whatever the offer holds. The flags in the screen's datas say which
// of them belong to it, and the screen gets each picture separately to match.
void AddOffer(AddMovesScreen& screen, SceneObject& stage) {
    SceneObject& offer = AddGroup(stage, "Offer");
    screen.addMovesAndPowerupGroup = offer;
    AddRays(offer, Top(0, -180, 400), Color::White());
    // With everything shown the row just fits: 280 for the badge, 72 for the plus and three times
    // 124 make 724, and four gaps of -8 bring that to 692 within 700.
    SceneObject& row = AddRow(offer, "Gifts", Top(0, -180, 700, 280), -8);
    screen.addMovesGroup = Instantiate(DefineTemplate("MovesBadge", BuildMovesBadge), &row);
    screen.countText = screen.addMovesGroup->FindChild("Count")->Get<Text>();
    screen.plus = AddImage(row, "ui/icons/plus", Sized(72), Theme::kGold).Object();
    screen.lineClearerGroup = AddImage(row, "board/powerups/rocket_vertical", Sized(124)).Object();
    screen.areaClearerGroup = AddImage(row, "board/powerups/bomb", Sized(124)).Object();
    screen.colorClearerGroup = AddImage(row, "board/powerups/orb", Sized(124)).Object();
    screen.prompt = ParametersOf(AddLabel(offer, "Level/AddMoves/Prompt", Bottom(0, 100, 650, 150)));
}

Button& AddBuyButton(AddMovesScreen& screen, SceneObject& panel) {
    Button& button = AddButton(panel, "BuyMoves", "", kOnlyButton);
    SceneObject& face = FaceOf(button).Object();
    const TextStyle style = TextStyles::On(Hue::Green, 64);
    AddLabel(face, "Level/AddMoves/Buy", Left(175, 10, 270, 110).Mirrored(), style);
    auto& price = face.Add<ResourcePriceDisplayer_IconAndText>();
    price.resourceIcon = AddImage(face, "ui/icons/gem", Right(-240, 10, 92).Mirrored());
    price.priceText = AddText(face, "Price", "", Right(-115, 10, 160, 110).Mirrored(), style);
    price.priceTextColor_hasNotResource = Color::Hex(0xFFB4A8);

    screen.serializablePriceDisplayer = price;
    // The currency is named in three places that have to agree: this resource, the gem icon on the
    // button and the toast for too few gems.
    screen.serializableResource = Currency(ShopEnum::Gem);
    screen.onNotEnoughResource.Add(Sound("ui/denied"), &ScriptableAudio::Play);
    screen.onNotEnoughResource.AddStatic([] { ToastManager::TryShowToast(LocalizedString("Toast/NotEnoughGems")); });
    screen.onNotEnoughResource.Add(HomeEvents(), &MergeEventHolderSciptable::ButtonShopPurchase);
    return button;
}

void MakeRoomForAd(AddMovesScreen& screen, UiScreen& uiScreen, SceneObject& panel) {
    auto& layout = screen.Object().Add<AddMovesScreen_AdLayout>();
    // The layout works on buttons that the screen already holds, so both have to be assigned
    // before this runs.
    layout.buyRect = screen.continueButton->Object();
    layout.adRect = screen.adButton->Object();
    // These two groups are empty and mark places for the buy button: one for when it stands alone,
    // one for when the ad button takes the room below it.
    layout.frameMiddle = AddGroup(panel, "PlaceAlone", kOnlyButton);
    layout.frameTop = AddGroup(panel, "PlaceAboveAd", kUpperButton);
    layout.boxRect = panel;
    layout.boxHeight_NoAd = kHeightForOneButton;
    layout.boxHeight_WithAd = kHeightForTwoButtons;
    layout.mergeAdSo = AdRules();
    layout.uiScreen = uiScreen;
}

void AddAddMovesScreen(SceneObject& canvas, SceneObject& walletBar) {
    SceneObject& root = AddScreenRoot(canvas, "AddMoves");
    const Dialog dialog = AddDialog(root, "Level/Number", {kDialogWidth, kHeightForOneButton});
    UiScreen& uiScreen = AttachScreen(root, dialog.content);
    uiScreen.onShow.Add(walletBar, &SceneObject::SetActive, true);
    uiScreen.onHide.Add(walletBar, &SceneObject::SetActive, false);
    SceneObject& stage = AddInset(dialog.panel, "Stage", kStage);
    DressDialog(root, dialog, stage.Get<Image>());

    auto& screen = root.Add<AddMovesScreen>();
    // Each entry keeps the power-ups of the one before and adds one: 50 gems for moves alone, 80
    // with the rocket, 110 with the bomb too, 150 with the orb as well. A new entry has to name
    // its fields in the order in which the struct declares them.
    screen.datas = {{.price = 50},
                    {.addLineClearer = true, .price = 80},
                    {.addLineClearer = true, .addAreaClearer = true, .price = 110},
                    {.addLineClearer = true, .addAreaClearer = true, .addColorClearer = true, .price = 150}};
    screen.header = ParametersOf(dialog.title);
    AddOffer(screen, stage);
    screen.closeButton = dialog.close;
    screen.continueButton = AddBuyButton(screen, dialog.panel);
    screen.adButton =
        AddButtonWithIcon(dialog.panel, "WatchAd", "ui/icons/ad", "Common/Free", kLowerButton, Hue::Purple);
    screen.mergeAdSo = AdRules();
    screen.flyingAddMovesTemplate = DefineTemplate<FlyingCanvasObject>("MovesCarrier", BuildBadgeCarrier);
    screen.flyingAddMovesFinishedParticleTemplate = StarBurstTemplate(2, 20);
    screen.promptDataProvider = LossWarnings();
    screen.promptParent = stage;
    MakeRoomForAd(screen, uiScreen, dialog.panel);
    // Placed in the content rather than the panel, so that it keeps its place when the panel grows
    // for the ad button.
    AddRescueOffer(dialog.content, Bottom(0, 160, 1000, 250));
}

/// The button works only while the level is undecided, which bought moves make it again.
void OfferWhileUndecided(Button& button, Match3Runner& board) {
    // Each of these four turns the button off, and none of them turns it on again.
    for (Event<>* verdict : {&board.LimitReached, &board.TargetsCompleted, &board.Winning, &board.Lose}) {
        verdict->Add(button, &Button::SetInteractable, false);
    }
    // Turning it on again takes a limit above 0 while the board is finishing and targets are still
    // open. Say the limit had reached 0 and five moves are bought: it becomes 5 and the button
    // works again. A change while the board is not finishing, or once the targets are met, leaves
    // the button as it is. While finish power-ups are being applied it is set to off.
    board.CurrentLimitChanged.Add(button, [&button, &board] {
        if (board.IsFinishing() && board.CurrentLimit() > 0 && !board.HasCompletedAllTargets()) {
            button.SetInteractable(!board.IsApplyingFinishPowerups());
        }
    });
}

}  // namespace

UiScreen& AddOutOfMovesBand(SceneObject& canvas, bool followsDifficulty) {
    const Band band = AddBand(canvas, "OutOfMoves", "story/golnar-surprised", "level/out_of_moves");
    if (followsDifficulty) {
        DressOutOfMovesBand(band.screen.Object(), band.cloth, band.label);
    }
    return band.screen;
}

UiScreen& AddDefeatBand(SceneObject& canvas) {
    const Band band = AddBand(canvas, "Defeat", "story/puppy-sad", "level/lose");
    DressOutOfMovesBand(band.screen.Object(), band.cloth, band.label);
    return band.screen;
}

void AddOutOfMovesScreens(SceneObject& canvas, SceneObject& walletBar) {
    AddOutOfMovesBand(canvas, /*followsDifficulty=*/true).Object().Add<OutOfMovesScreen>();
    AddAddMovesScreen(canvas, walletBar);
}

void AddExitScreen(SceneObject& canvas, Match3Runner& board) {
    Button& pause = AddIconButton(canvas, "Pause", "ui/icons/pause", Bottom(404, 112, 150), Hue::Orange);
    OfferWhileUndecided(pause, board);

    SceneObject& root = AddScreenRoot(canvas, "Exit");
    const Dialog dialog = AddDialog(root, "Level/Exit/Title", {kDialogWidth, kHeightForTwoButtons});
    pause.onClick.Add(AttachScreen(root, dialog.content), &UiScreen::Show);
    SceneObject& stage = AddInset(dialog.panel, "Stage", kStage);
    DressDialog(root, dialog, stage.Get<Image>());

    auto& screen = root.Add<ExitConfirmationScreen>();
    screen.promptDataProvider = LossWarnings();
    screen.promptParent = stage;
    screen.quitButton = AddButton(dialog.panel, "Quit", "Level/Exit/Quit", kLowerButton, Hue::Red);
    AddButton(dialog.panel, "Resume", "Common/Continue", kUpperButton)
        .onClick.Add(screen, &ExitConfirmationScreen::Resume);
    // The cross does the same as the resume button, so closing the dialog does not count as
    // quitting.
    dialog.close->onClick.Add(screen, &ExitConfirmationScreen::Resume);
}
