/*
 * The interface of a main level is assembled here around a board that already exists.
 * AddLevelInterface fills one canvas with the boosters, the goals, the wallet and the screens that
 * end a level, and then adds separate canvases and layers for the retry menus, the shop, rewards
 * and loading. A loss runs through events: the board's Lose halts it and shows the defeat band,
 * and when the band hides, OfferRetry opens the play menu or goes home.
 */
#include "content/match3/screens/LevelInterface.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/Loading.hpp"
#include "content/home/PlayMenus.hpp"
#include "content/home/RewardViews.hpp"
#include "content/home/SmallMenus.hpp"
#include "content/liveops/SevenTrials.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/obstacles/ObstacleGoals.hpp"
#include "content/match3/screens/GoalPanel.hpp"
#include "content/match3/screens/LossScreens.hpp"
#include "content/match3/screens/WalletBar.hpp"
#include "content/match3/screens/WinScreens.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/ShopMenu.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/utilities/CoordinateChanger.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "home/play/MergeMenu_HeartRefill.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/hud/LevelTargetDisplayerManager.hpp"
#include "match3/level/hud/PowerupAndMoveCounter.hpp"
#include "match3/level/loss/LoadMainSceneOnHeartRefillMenuClosed.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::UiScreenSystem::UiScreen;

namespace {

void AddLevelPlate(SceneObject& panel) {
    SceneObject& plate = AddImage(panel, "ui/pill-dark", Bottom(0, 6, 280, 56)).Object();
    Text& label = AddLabel(plate, "Level/Number", Fill(20, 2, 20, 0), {36, Color::White()});
    // The number goes in as a parameter of the localized text, so each translation decides where
    // it stands.
    ParametersOf(label).Set("LEVEL", LevelHolder().GetLevelNum(), LocalizationParameters::Refresh::Later);
}

SceneObject& AddLevelHud(SceneObject& canvas, Match3Runner& board) {
    const GoalPanel panel = AddGoalPanel(canvas, Top(0, -170, 1040, 260), board);
    panel.counters.gemLevelTarget = GemGoal();
    panel.counters.gemLevelPalette = GemPalette();
    board.finishPowerupStartPosition = panel.medallion;
    AddLevelPlate(panel.root);
    // The panel starts 380 away from its place, which is more than its height of 260, and OutBack
    // carries it slightly too far before it settles.
    Animate(
        panel.root,
        Clip().MoveByY(Keys::Ramp(380, 0, 0.45f, Ease::OutBack)).At(0, Sound("level/start"), &ScriptableAudio::Play));
    canvas.Add<PowerupAndMoveCounter>();
    return panel.root;
}

/// A lesson that waits for a move switches off the touches of one canvas, so the boosters must be part of it.
void Adopt(SceneObject& boosterBar, SceneObject& canvas) {
    // The order matters: Stretch fits the bar to its parent, so the canvas must already be the
    // parent. The bar needs a Canvas of its own, and as a nested one it keeps its own sorting only
    // when that is set to override the parent's.
    boosterBar.SetParent(canvas, Keep::LocalPose);
    boosterBar.Rect().Stretch();
    boosterBar.Get<Canvas>().SetOverrideSorting(true);
}

/// The player may have quit in the middle of a cascade, which must not go on to win the level or to run out of moves.
void Halt(Match3Runner& board) {
    board.CleanUpTargets();
    // Ends the cascade that is under way, and disabling the board afterwards keeps it from taking
    // up its work again.
    board.StopAllRoutines();
    board.SetEnabled(false);
}

/// The play menu offers another try. Whoever declines it, or has no heart for it, goes home.
MergeMenu_Play& AddRetryMenus(SceneObject& menus) {
    MergeMenu_Play& playMenu = AddPlayMenu(menus);
    const MergeMenu_HeartRefill& refillMenu = AddHeartRefillMenu(menus);
    AddPowerupBuyMenu(menus);
    AddInfoMaster(menus);

    // These are the ways to turn down another try, in the plain and the special form of the menu.
    // A new one has to be added here as well, or it would leave the player in front of a halted
    // board.
    for (const Ref<Button>& decline :
         {playMenu.closeButton, playMenu.closeButton_special, playMenu.skipButton_special}) {
        decline->onClick.AddStatic([] { LoadingSceneHelper::LoadAsyncWithFadeIn(HomeSceneName()); });
    }
    auto& withoutHeart = menus.Add<LoadMainSceneOnHeartRefillMenuClosed>();
    withoutHeart.eventHolder = HomeEvents();
    withoutHeart.mainScene = HomeSceneName();
    // A heart may have grown back while the menu was open, and then closing it leads nowhere by itself.
    refillMenu.closeButton->onClick.Add(playMenu, [&playMenu] {
        // Nothing happens here without a heart, because LoadMainSceneOnHeartRefillMenuClosed above
        // takes care of that case. With one, the player returns to the play menu.
        if (Hearts().HasHeart()) {
            playMenu.MenuOpen();
        }
    });
    return playMenu;
}

/// The Seven Trials hear of results at home, where a won retry would hide the loss that ends them.
void OfferRetry(MergeMenu_Play& playMenu) {
    // The play menu stays closed in this case, and the way home is taken without asking.
    if (SevenTrials().CompareCurrentState(LiveOpsState::Active)) {
        LoadingSceneHelper::LoadAsyncWithFadeIn(HomeSceneName());
    } else {
        playMenu.MenuOpen();
    }
}

/// A lost level stops, says so, and offers another try.
void AddAftermathOfLoss(Scene& scene, Match3Runner& board, SceneObject& walletBar) {
    SceneObject& menus = AddScreenCanvas(scene, "Retry", CanvasOrder::kOverMenu).Object();
    // An invisible sheet that catches touches meant for the interface behind it. It is inactive
    // until the board is lost, and it is added before the band and the menus so that these lie
    // above it and can still be used.
    SceneObject& touchGuard = AddShade(menus, Color::Clear()).Object();
    touchGuard.SetActive(false);
    UiScreen& band = AddDefeatBand(menus);
    MergeMenu_Play& playMenu = AddRetryMenus(menus);

    board.Lose.Add(board, [&board] { Halt(board); });
    board.Lose.Add(touchGuard, &SceneObject::SetActive, true);
    board.Lose.Add(band, &UiScreen::Show);
    // Another try is offered when the band hides and not at the loss itself, so the player sees
    // the band first. The wallet bar is switched on at the same moment, to be there beside the
    // menus.
    band.onHide.Add(playMenu, [&playMenu] { OfferRetry(playMenu); });
    band.onHide.Add(walletBar, &SceneObject::SetActive, true);
}

std::string_view MusicFor(const LevelData& level) {
    // Hard and super hard levels share a track, as everything but Normal gets the second one.
    return level.difficulty == LevelData::DifficultyEnum::Normal ? "music/level" : "music/level_hard";
}

}  // namespace

SceneObject& AddLevelInterface(Scene& scene, Match3Runner& board, SceneObject& boosterBar) {
    SceneObject& canvas = AddScreenCanvas(scene, "Interface", CanvasOrder::kHud).Object();
    canvas.SetTag(std::string(DrelkAssets::Utilities::CoordinateChanger::kCanvasTag));
    Adopt(boosterBar, canvas);
    SceneObject& goalPanel = AddLevelHud(canvas, board);
    // Made before the screens of running out of moves, winning and losing, because all three are
    // given the bar to work with.
    SceneObject& walletBar = AddWalletBar(canvas);
    AddExitScreen(canvas, board);
    AddOutOfMovesScreens(canvas, walletBar);
    AddWinScreens(canvas, walletBar);
    AddAftermathOfLoss(scene, board, walletBar);

    AddGemShop(AddScreenCanvas(scene, "Shop", CanvasOrder::kRewardPreview).Object());
    AddRewardLayer(scene);
    AddTimerTick(scene);
    AddLoadingSign(scene);
    AddLoadingOverlay(scene, LoadingTips::Garden);
    // The track is chosen once, from the level that is current now, so the level must have been
    // selected before the interface is built.
    AddLevelMusic(scene, MusicFor(Levels().GetLevelData().levelData), board);
    return goalPanel;
}
