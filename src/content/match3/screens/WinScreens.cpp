/*
 * Builds the two screens of a won level: a banner that plays one timed clip and then reports its
 * end, and a dialog that lists the rewards and sends a chest to a button in the corner. The dialog
 * is assembled in two steps: SetUpRewardScreen does the part that other reward screens can share,
 * and AddWinRewardScreen adds what is special to a win. The templates for the rows and the flying
 * chest are built here as well, while the wallet bar comes from the caller.
 */
#include "content/match3/screens/WinScreens.hpp"

#include "content/framework/Flights.hpp"
#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/home/Hud.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "content/match3/screens/DifficultyLooks.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Rewards.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/flying/FlyingCanvasObject.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/rewards/LevelCompletedScreen.hpp"
#include "match3/level/rewards/RewardItemDisplayer.hpp"
#include "match3/level/rewards/RewardItemDisplayerParticleManager.hpp"
#include "match3/level/rewards/WinRewardCoin.hpp"
#include "match3/level/rewards/WinRewardScreen.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "services/rewards/AddResourceHelper.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::FlyingCanvasObject::FlyingCanvasObject;

namespace {

/// The first wins are watched to their end, so that the player learns what spare moves are worth.
constexpr int kFirstSkippableLevel = 3;
constexpr float kBannerSeconds = 1.7f;
// Shared by the chest in the dialog and the one that flies off, so that the flight starts from the
// same size without a jump.
constexpr float kChestSize = 320;

// --- The banner ---

void AddStars(SceneObject& banner) {
    struct Star {
        Box box;
        float angle;
        float delay;
    };
    // They pop from left to right, 0.15 apart: left at 0.25, middle at 0.4, right at 0.55. The
    // middle one stands last in the list, but its delay puts it between the others.
    for (const Star& star : {Star{Middle(-290, 590, 200), 22, 0.25f}, Star{Middle(290, 590, 200), -22, 0.55f},
                             Star{Middle(0, 690, 250), 0, 0.4f}}) {
        SceneObject& picture = AddImage(banner, "ui/icons/star", star.box).Object();
        picture.SetLocalAngle(star.angle);
        PopIn(picture, star.delay);
    }
}

Clip BannerShow(SceneObject& shade, SceneObject& banner) {
    // Shade and banner leave together: with kBannerSeconds at 1.7 they start at 1.45, the banner
    // having swelled to 1.04 by then, and both are down to 0 at 1.7. A change to kBannerSeconds
    // moves this exit but not the entrance, whose times are fixed.
    constexpr float kLeaving = kBannerSeconds - 0.25f;
    constexpr float kDimming = 0.72f;
    return Clip("Show")
        .At(0, Sound("level/win"), &ScriptableAudio::Play)
        .At(0.4f, Sound("reward/firework"), &ScriptableAudio::Play)
        .On(shade)
        .Alpha({{0, 0}, {0.2f, kDimming}, {kLeaving, kDimming}, {kBannerSeconds, 0}})
        .On(banner)
        .Scale({{0, 0}, {0.4f, 1, Ease::OutBack}, {kLeaving, 1.04f}, {kBannerSeconds, 0, Ease::InBack}});
}

void AddLevelCompletedScreen(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "LevelCompleted");
    AttachCanvas(root, CanvasOrder::kMenu);
    SceneObject& content = AddGroup(root, "Content");
    SceneObject& shade = AddShade(content).Object();
    AddConfetti(content);
    SceneObject& banner = AddGroup(content, "VictoryBanner", Middle(0, -180, 1000, 260));
    AddRays(banner, Middle(0, 260, 1500), Theme::kGold);
    Bob(AddImage(banner, "story/golnar-cheering", Middle(0, 250, 640)).Object(), 14);
    AddStars(banner);
    Text& title = AddRibbon(banner, "Level/Completed", Fill(), Hue::Blue);
    SetStyle(title, TextStyles::kBanner);
    Button& skip = AddTapArea(content, "SkipBonus");
    // The label is a child of the tap area, so the event that switches the area on or off takes
    // the words with it.
    Breathe(AddLabel(skip.Object(), "Level/TapToSkip", Bottom(0, 305, 800, 80), TextStyles::kLight).Object());

    AttachScreen(root, content);
    auto& screen = root.Add<LevelCompletedScreen>();
    screen.requiredLevelForSkip = kFirstSkippableLevel;
    screen.skipButton = skip;
    screen.skipButtonSetActive.Add(skip.Object(), &SceneObject::SetActive);
    // The clip's end calls into the screen component, which therefore has to be added first. This
    // is how the screen learns that the banner is over.
    Animate(content, BannerShow(shade, banner).AtEnd(screen, &LevelCompletedScreen::AnimationFinishedEventHandler));
    DressVictoryRibbon(root, WholeOf(title).Get<Image>());
}

// --- The rewards ---

WinRewardCoin& CoinsForWinning() {
    return Assets::Define<WinRewardCoin>("CoinsForWinning", [](WinRewardCoin& coins) {
        coins.icon = Sprite::Named("ui/icons/coins");
        coins.valueNormal = 20;
        coins.valueHard = 50;
        coins.valueSuperHard = 100;
        coins.applyAudio = Sound("reward/coins");
        coins.addResourceHelper = RewardGranter();
    });
}

ParticleSystem& AddTwinkles(SceneObject& row, Color color) {
    // About four sparkles live at once: 5 a second for 0.8 seconds each. They loop but do not
    // start on being enabled, so a row stays still until its particles are told to play. The
    // offset of 36 centres them on the icon, which sits at the same height in the row.
    const UiParticle& twinkles = AddUiParticles(row,
                                                {.sprites = {"ui/sparkle"},
                                                 .looping = true,
                                                 .rate = 5,
                                                 .shape = ParticleShape::Circle(90),
                                                 .lifetime = 0.8f,
                                                 .size = {34, 60},
                                                 .color = {Color::White(), color},
                                                 .sizeOverLifetime = AnimationCurve{{0, 0}, {0.4f, 1}, {1, 0}},
                                                 .playOnEnable = false},
                                                {0, 36});
    return twinkles.Object().Get<ParticleSystem>();
}

void BuildRewardRow(SceneObject& root) {
    root.Rect().SetSize({210, 240});
    root.Add<CanvasGroup>();
    auto& row = root.Add<RewardItemDisplayer>();
    AddImage(root, "ui/glow", Middle(0, 36, 260));
    row.icon = AddImage(root, "", Middle(0, 36, 156));
    row.label = AddText(root, "Amount", "", Middle(0, -76, 200, 80), TextStyles::kTitle.Sized(64));
    row.labelAnimationDuration = 0.7f;

    auto& particles = root.Add<RewardItemDisplayerParticleManager>();
    particles.defaultParticle = AddTwinkles(root, Theme::kTurquoise);
    // Coins get gold and gems pink; the turquoise default is for a resource that has no pair here.
    particles.resourceParticlePairs = {{ShopEnum::Coin, AddTwinkles(root, Theme::kGold)},
                                       {ShopEnum::Gem, AddTwinkles(root, Color::Hex(0xFF7AD0))}};
}

void BuildFlyingChest(SceneObject& root) {
    auto& flyer = root.Add<FlyingCanvasObject>();
    SetUpFlight(flyer);
    // Ends at 0.45 of 320, which is 144, so the chest lands within the button of 220 that it flies
    // to.
    flyer.scaleCurve = {{0, 1}, {0.3f, 1.2f}, {1, 0.45f}};
    flyer.onTargetReached.Add(Sound("reward/collect"), &ScriptableAudio::Play);
    AddImage(root, "ui/icons/chest", Sized(kChestSize));
}

void AddWinRewardScreen(SceneObject& canvas, SceneObject& walletBar) {
    SceneObject& root = AddGroup(canvas, "WinRewards");
    const Dialog dialog = AddDialog(root, "Level/Rewards", {860, 1080}, {.hasClose = false});
    SceneObject& chest = AddPrize(dialog.panel, "ui/icons/chest", Top(0, -310, kChestSize)).Object();
    PopIn(AddImage(dialog.panel, "story/puppy", Top(250, -400, 230)).Object(), 0.3f);

    auto& screen = root.Add<WinRewardScreen>();
    DressDialog(root, dialog, SetUpRewardScreen(screen, dialog, walletBar).Get<Image>());
    screen.rewardItems = {CoinsForWinning(), GemGoal()};
    screen.mainScene = HomeSceneName();
    // The group is on the panel, so fading it leaves the shade as it is, and the chest button too,
    // which hangs in the content and has to stay visible for the chest to land on.
    screen.canvasGroup = dialog.panel.Add<CanvasGroup>();
    screen.hideDuration = 0.3f;
    // The still chest goes as hiding begins, so that it is not seen twice once the flying one sets
    // off from its place.
    screen.onHiding.Add(chest, &SceneObject::SetActive, false);
    screen.chestStart = chest;
    screen.flyingChestTemplate = DefineTemplate<FlyingCanvasObject>("FlyingChest", BuildFlyingChest);
    screen.chestButton = AddChestButton(dialog.content, BottomLeft(140, 150, 220));
    screen.chestTarget = screen.chestButton->Object();
    // Here it only counts: chests are opened in the garden.
    screen.chestTarget->GetOrAdd<CanvasGroup>().blocksRaycasts = false;
}

}  // namespace

SceneObject& SetUpRewardScreen(RewardScreen& screen, const Dialog& dialog, SceneObject& walletBar) {
    AttachCanvas(screen.Object(), CanvasOrder::kMenu);
    // The screen is given the panel and not the whole content, so hiding it leaves the shade
    // standing. The content is switched off below and on again by onShow, and nothing in this
    // function switches it off after that.
    auto& uiScreen = AttachScreen(screen.Object(), dialog.panel);
    dialog.content.SetActive(false);
    uiScreen.onShow.Add(dialog.content, &SceneObject::SetActive, true);
    // This has no onHide partner, unlike in the offer of more moves: the bar stays up when the
    // panel goes.
    uiScreen.onShow.Add(walletBar, &SceneObject::SetActive, true);
    uiScreen.onShow.Add(Sound("reward/reveal"), &ScriptableAudio::Play);

    SceneObject& inset = AddInset(dialog.panel, "Items", Bottom(0, 430, 700, 280));
    screen.rewardItemDisplayerParent = AddRow(inset, "Row", Fill());
    screen.rewardItemDisplayerTemplate = DefineTemplate<RewardItemDisplayer>("RewardRow", BuildRewardRow);
    screen.continueButton = AddButton(dialog.panel, "Claim", "Common/Claim", Bottom(0, 180, 480, 150));
    screen.autoContinueDelay = 8;
    screen.rewardInterval = 0.3f;
    screen.hideDelay = 0.45f;
    return inset;
}

void AddWinScreens(SceneObject& canvas, SceneObject& walletBar) {
    AddLevelCompletedScreen(canvas);
    AddWinRewardScreen(canvas, walletBar);
}
