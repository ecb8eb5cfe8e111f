#include "content/match3/Board.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardContent.hpp"
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/BoardOutline.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/Scenery.hpp"
#include "content/match3/powerups/PowerupEffects.hpp"
#include "content/theme/Theme.hpp"
#include "framework/placement/Formation.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/input/Match3CameraManager.hpp"
#include "match3/engine/input/Match3InputDetector.hpp"
#include "match3/engine/input/Match3InputManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/engine/runner/MoveFinishedListener.hpp"
#include "match3/powerups/CameraShakePresets.hpp"
#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraShaker.hpp"
#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"

using DrelkAssets::Audio::ScriptableAudio;
using DrelkAssets::GameManagement::GameStateManager;
using DrelkAssets::Utilities::Formation_Grid;
using Match3::GridCell;

namespace {

constexpr const char* kCellTag = "GridCell";
/// About what a board of nine columns gets on a phone.
constexpr float kUsualCameraSize = 8.5f;
/// In canvas units: the goals above the board, and as much again below it.
constexpr float kBarHeight = 350;

/// Hides the items that pass through one place of the board.
void BuildItemMask(SceneObject& root) {
    root.Add<SpriteMask>().SetOrderRange(BoardOrder::kItems, BoardOrder::kOverlays - 1);
}

void BuildCell(SceneObject& root) {
    root.SetTag(kCellTag);
    root.SetLayer(kBoardCellLayer);
    root.Add<BoxCollider>();
    auto& cell = root.Add<GridCell>();
    cell.explodeParticleTemplate = TapBurstTemplate();

    auto& tile = AddSprite(root, "board/cells/tile_light", BoardOrder::kTiles);
    // New pieces appear one place above their cell, and must not show before they have entered the board.
    SceneObject& entry = root.AddChild("Entry");
    entry.SetLocalPosition(Math::kUp);
    BuildItemMask(entry);
    cell.CellsCreated.Add(cell, [&cell, &tile, &entry] {
        if ((cell.Coordinates().x + cell.Coordinates().y) % 2 == 1) {
            tile.sprite = Sprite::Named("board/cells/tile_dark");
        }
        entry.SetActive(!cell.GetCellUp());
    });
    AddBoardOutline(root, BoardOrder::kOutline);
}

void AttachGrid(SceneObject& root) {
    // A formation lays its slots out along x and then z. Turned like this, that is down and then to the right.
    auto& formation = root.AddChild("Formation").Add<Formation_Grid>();
    formation.Object().SetLocalRotation(Math::LookRotation(Math::kRight, -Math::kForward));
    formation.cellSize = Vector3(1);

    auto& grid = root.Add<Grid>();
    grid.formation = formation;
    grid.cellTemplate = DefineTemplate<GridCell>("GridCell", BuildCell);
    grid.cellParent = root.AddChild("Cells");
    grid.underlayParent = root.AddChild("Underlays");
    grid.itemParent = root.AddChild("Items");
    grid.overlayParent = root.AddChild("Overlays");
}

void TuneSwaps(Match3Runner& runner) {
    runner.swapDuration = 0.15f;
    runner.unswapDuration = 0.13f;
    runner.SwapRefused.Add(Sound("board/swap_back"), &ScriptableAudio::Play);
    runner.illegalSwapMoveDistance = 0.16f;
    runner.illegalSwapCurve_Position = {{0, 0}, {0.06f, 1}, {0.14f, -0.35f}, {0.2f, 0.12f}, {0.25f, 0}};
    runner.illegalSwapCurve_Scale = {{0, 0}, {0.07f, -0.14f}, {0.15f, 0.08f}, {0.25f, 0}};
}

void TuneMatches(Match3Runner& runner) {
    runner.matchDuration = 0.13f;
    runner.matchCurve = {{0, 1}, {0.3f, 1.12f}, {1, 0.3f}};
    runner.matchForTargetInterval = 0.04f;
    runner.powerupMatchSortingGroupTemplate = MatchSortingGroupTemplate();
    runner.mergeDuration = 0.17f;
    runner.mergeCurve = AnimationCurve::EaseIn(0, 0, 1, 1);
}

/// A piece falls one cell in a sixth of a second and the whole board in little more than half a second. The pieces of a
/// column set off two frames apart, which lets it stretch a little as it goes.
void TuneGravity(Match3Runner& runner) {
    runner.baseGravity = 70;
    runner.terminalVelocity = 22;
    runner.speedRatioOfDroppedToApplyToSpawned = 1;
    runner.distanceRatioOfDroppedRequiredToFillEmptyCell = 0.04f;
}

void TuneHints(Match3Runner& runner) {
    runner.matchHighlightInterval = 3;
    runner.matchHighlightRepeatInterval = 0.15f;
    runner.matchHighlightCurve = {{0, 0}, {0.45f, 1}, {1, 0}};
    runner.matchHighlightRelativeMovement = 0.2f;
    runner.powerupMatchHintEffectTemplate = MatchHintTemplate();
    runner.flyingClearerMatchWeight = 1;
    runner.lineClearerMatchWeight = 2;
    runner.areaClearerMatchWeight = 6;
    runner.colorClearerMatchWeight = 30;
    runner.GridRegenerating.Add(Sound("board/shuffle"), &ScriptableAudio::Play);
    runner.regenerationMoveDuration = 0.7f;
    runner.regenerationMoveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
}

/// The refill is fair on the whole. It helps on cramped boards and when the moves run low far from the goals, and it
/// holds back as the goals come near, so that levels tend to end closely. The curves lie below a fair 0.5 because the
/// adaptive difficulty adds to them, by as much as 0.3 after a move without a powerup.
void AttachLeniency(SceneObject& root) {
    const AnimationCurve always = AnimationCurve::Constant(1);
    auto& leniency = root.Add<RandomDotColorLeniencyProvider_CombinedMultiFactor>();

    leniency.targetCompletionRatioWeight = 3;
    leniency.targetCompletionRatioToLeniency = AnimationCurve::Polyline({{0, 0.3f}, {0.7f, 0.25f}, {1, 0}});
    leniency.targetCompletionRatioToWeightMultiplier = always;

    leniency.limitRatioWeight = 4;
    leniency.limitRatioToLeniency = AnimationCurve::Polyline({{0, 0.2f}, {0.6f, 0.25f}, {1, 0.55f}});
    leniency.limitRatioToWeightMultiplier = AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
    leniency.limitRatioTargetCompletionRatioToWeightMultiplier = AnimationCurve::Linear(0, 1, 1, 0.4f);

    leniency.gridUsableCountWeight = 2;
    leniency.gridUsableCountToLeniency = AnimationCurve::Linear(15, 0.7f, 60, 0.2f);
    leniency.gridUsableCountToWeightMultiplier = AnimationCurve::Linear(15, 1.5f, 60, 0.5f);

    leniency.gridUsableRatioWeight = 1;
    leniency.gridUsableRatioToLeniency = AnimationCurve::Linear(0.2f, 0.6f, 1, 0.2f);
    leniency.gridUsableRatioToWeightMultiplier = always;

    leniency.bonusLevelPalette = BonusPalette();
    // The fewer the colours, the more must be held back, or the cascades would never end.
    leniency.bonusLevelLeniencyRanges = {{0, 0.1f}, {0.1f, 0.35f}, {0.55f, 0.8f}, {0.75f, 1}};
}

}  // namespace

BoardStage AddBoardStage(Scene& scene) {
    Camera& camera = AttachMainCamera(scene.Add("Camera"), kUsualCameraSize);
    camera.background = Theme::kNight;
    camera.Object().Add<CameraShaker>();
    camera.Object().Add<CameraShakePresets>();

    SceneObject& stage = scene.Add("Stage");
    auto& gameState = stage.Add<GameStateManager>();
    gameState.changeTimeScaleOnPause = true;
    gameState.pauseEvent = GamePausedEvent();
    gameState.winEvent = GameWonEvent();
    gameState.loseEvent = GameLostEvent();
    stage.Add<FxManager>().scriptableFxProvider = BoardEffects();
    AddGridCover(stage);
    return {camera, gameState};
}

Match3Runner& AttachBoard(SceneObject& root) {
    AttachGrid(root);
    // Before the runner, so that a swap starts in the frame of its drag.
    root.Add<Match3InputDetector_Direct>();
    root.Add<Match3InputManager>().gridCellTag = kCellTag;

    auto& runner = root.Add<Match3Runner>();
    runner.defaultGridContentProvider = BoardContent();
    runner.difficultyCalculator = AdaptiveDifficulty();
    runner.gridCellMaskTemplate = DefineTemplate("HoleMask", BuildItemMask);
    runner.applyHelperPowerups = false;
    TuneSwaps(runner);
    TuneMatches(runner);
    TuneGravity(runner);
    TuneHints(runner);

    root.Add<MoveFinishedListener>();
    root.Add<FlyingClearerTargetManager>();
    AttachLeniency(root);
    return runner;
}

void FrameBoard(Match3Runner& runner, Camera& camera) {
    auto& framing = camera.Object().Add<Match3CameraManager>();
    framing.cameras = {camera};
    framing.match3Runner = runner;
    framing.border = 0.6f;
    framing.screenHeightShare = 1 - 2 * kBarHeight / Theme::kScreenSize.y;
    framing.fewestColumnsInView = 8;
}
