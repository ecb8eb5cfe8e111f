/*
 * Builds what a scene shows and plays around a change of scene: tiles that melt away on arrival,
 * an overlay with tips and a progress bar for departure, sheets that hold off taps, and music.
 * Nothing here does the loading itself; the functions create objects, add a component and hand it
 * the images, curves and shared assets it works with. The bar and the music players get the same
 * loading event, which ties the music to the start of loading. The departure overlay and the
 * sheets are built hidden, and a component on their root holds what it needs to show them.
 */
#include "content/home/Loading.hpp"

#include "content/framework/Sounds.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/AudioTrack.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "home/loading/LoadingScene.hpp"
#include "home/loading/LoadingScreenTipManager.hpp"
#include "home/loading/LoadingTextAnimation.hpp"
#include "home/views/LoadingSignBlocker.hpp"
#include "home/views/MovingPatternRawImage.hpp"
#include "home/views/SceneMusicPlayer.hpp"
#include "home/views/SceneMusicPlayerMatch3.hpp"
#include "home/views/TouchBlocker.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RawImage.hpp"

using Zyr::ScriptableValue::ScriptableScene;

using namespace Widgets;

namespace {

constexpr float kPieceSize = 130;

// The loading bar and the music players both fetch the event here, so they agree on one name; a
// second spelling would leave them with separate events.
ScriptableEvent& LoadingStartedEvent() {
    return Assets::Define<ScriptableEvent>("LoadingStarted");
}

/// A match in the making: the last piece slides in from one cell away, and they all become the powerup.
struct MatchLesson {
    const char* term;
    const char* piece;
    const char* powerup;
    // Counted in pieces from the stage's middle. The last cell is the gap that the sliding piece
    // fills and where the powerup appears, so the list must not be empty and its order matters.
    std::vector<Vector2> cells;
    Vector2 comesFrom;
};

ClipPlayer& AddMatchLesson(SceneObject& stage, const MatchLesson& lesson) {
    SceneObject& root = AddGroup(stage, "Lesson");
    const Vector2 gap = lesson.cells.back() * kPieceSize;
    const Vector2 start = gap + lesson.comesFrom * kPieceSize;
    Clip clip("Lesson");
    for (const Vector2& cell : lesson.cells) {
        const Vector2 place = cell * kPieceSize;
        // The comparison is exact but holds for the last cell, since both sides multiply the same
        // numbers. A cell listed twice with the last one's values would slide too.
        clip.On(AddImage(root, lesson.piece, Middle(place.x, place.y, kPieceSize)))
            .Position({{0.45f, place == gap ? start : place}, {0.75f, place}, {0.95f, place}, {1.15f, gap, Ease::In}})
            .Scale({{0, 0}, {0.2f, 1, Ease::OutBack}, {1.1f, 1}, {1.2f, 0}});
    }
    // The powerup starts to grow at 1.15, just before the pieces are gone at 1.2, so the gap never
    // looks empty. It is back to nothing at 3, and the pieces start from nothing, so the loop has
    // no visible jump.
    clip.On(AddImage(root, lesson.powerup, Middle(gap.x, gap.y, kPieceSize)))
        .Scale({{1.15f, 0}, {1.5f, 1.9f, Ease::OutBack}, {2.8f, 1.9f}, {3, 0, Ease::In}});
    return root.Add<ClipPlayer>(clip.Loop());
}

void AddBoardTips(SceneObject& stage, Text& caption) {
    // The gap is listed last even when it lies between other cells: the rocket's row runs -1.5,
    // -0.5, 1.5 and then 0.5.
    const MatchLesson lessons[] = {
        {"Tip/Rocket",
         "board/pieces/dot_red",
         "board/powerups/rocket_vertical",
         {{-1.5f, -0.4f}, {-0.5f, -0.4f}, {1.5f, -0.4f}, {0.5f, -0.4f}},
         {0, 1}},
        {"Tip/Pinwheel",
         "board/pieces/dot_green",
         "board/powerups/pinwheel",
         {{-1, 0.5f}, {-1, -0.5f}, {0, -0.5f}, {0, 0.5f}},
         {1, 0}},
        {"Tip/Bomb",
         "board/pieces/dot_blue",
         "board/powerups/bomb",
         {{-1, 0.5f}, {1, 0.5f}, {0, -0.5f}, {0, -1.5f}, {0, 0.5f}},
         {0, 1}},
        {"Tip/Orb",
         "board/pieces/dot_yellow",
         "board/powerups/orb",
         {{-2, -0.4f}, {-1, -0.4f}, {1, -0.4f}, {2, -0.4f}, {0, -0.4f}},
         {0, 1}},
    };
    auto& tips = stage.Add<LoadingScreenTipManager_Animated>();
    tips.text = TermOf(caption);
    for (const MatchLesson& lesson : lessons) {
        tips.tips.push_back({AddMatchLesson(stage, lesson), lesson.term});
    }
}

void AddGardenTips(SceneObject& stage, Text& caption) {
    auto& tips = stage.Add<LoadingScreenTipManager>();
    tips.text = TermOf(caption);
    // The picture starts without a sprite because each tip below brings its own.
    tips.image = AddImage(stage, "", Sized(430));
    tips.tips = {{"Tip/Chest", Sprite::Named("ui/icons/chest-open")},
                 {"Tip/Merge", Sprite::Named("story/tree")},
                 {"Tip/Stars", Sprite::Named("story/pavilion")},
                 {"Tip/Hearts", Sprite::Named("story/puppy")}};
    Bob(tips.image->Object());
}

void AddDriftingTiles(SceneObject& root) {
    constexpr float kSide = 3072;
    constexpr float kRepeats = 16;
    auto& tiles = AddGroup(root, "Tiles", Sized(kSide)).Add<RawImage>();
    tiles.sprite = Sprite::Named("ui/tiles");
    // Sixteen repeats over 3072 make each tile 192 wide; change both numbers together to keep that
    // size.
    tiles.uvRect.size = Vector2(kRepeats);
    auto& drift = tiles.Object().Add<MovingPatternRawImage>();
    drift.pattern = tiles;
    drift.speed = {0.12f, 0.08f};
}

/// A scene opens under the tiles that the last one was left under, and they melt away.
void AddUnveiling(Scene& scene) {
    SceneObject& root = scene.Add("Unveiling");
    // The tiles cover a scene that is already in use, so they must let taps through while they
    // fade.
    AttachScreenCanvas(root, CanvasOrder::kLoading, CanvasMode::Overlay).receivesPointer = false;
    AddDriftingTiles(root);
    Animate(root, Clip().Alpha(Keys::Ramp(1, 0, 0.3f, Ease::Out)).AtEnd(root, [&root] {
        root.SetActive(false);
    })).unscaledTime = true;
}

/// A hidden sheet over everything but the loading overlay.
SceneObject& AddBlockerSheet(SceneObject& root, Color color) {
    // Only the sheet is switched off. The root stays active, so a blocker component placed on it
    // can still switch the sheet on.
    AttachScreenCanvas(root, CanvasOrder::kBlocker, CanvasMode::Overlay);
    SceneObject& sheet = AddShade(root, color).Object();
    sheet.SetActive(false);
    return sheet;
}

// Works for any player type that has these fields. Both kinds of music therefore share one volume
// and the same 1.5 second fades.
template <class Player>
Player& AddMusic(Scene& scene, std::string_view clip) {
    SceneObject& root = scene.Add("Music");
    root.Add<AudioSource>();
    auto& player = root.Add<Player>();
    player.musicClip = AudioClip::Named(clip);
    player.volume = 0.6f;
    player.fadeInCurve = AnimationCurve::EaseInOut(0, 0, 1.5f, 1);
    player.fadeOutCurve = AnimationCurve::EaseInOut(0, 1, 1.5f, 0);
    player.loadingEvent = LoadingStartedEvent();
    player.musicController = MusicTrack();
    return player;
}

}  // namespace

ScriptableScene& SceneValue(const char* sceneName) {
    // The lambda copies the pointer and not the characters, so the name must stay alive for as
    // long as the lambda may run. A literal or a constant does.
    return Assets::Define<ScriptableScene>(sceneName, [=](ScriptableScene& value) { value.value = {sceneName}; });
}

LoadingScene& AttachLoadingBar(SceneObject& root) {
    auto& loading = root.Add<LoadingScene>();
    loading.hasStartPermission = false;
    loading.LoadingEvent = LoadingStartedEvent();
    loading.fadeInCurve = AnimationCurve::EaseOut(0, 0, 0.5f, 1);
    // The group sits on the root, so its alpha fades everything under it, which in the full
    // overlay includes the tips and tiles.
    loading._canvasGroup = root.Add<CanvasGroup>();
    loading.fillBar = AddProgressBar(root, "LoadingBar", Bottom(0, 250, 780, 72), Hue::Orange);
    // The orange hangs on this area's right edge, so it follows the end of the fill when the
    // area's rect changes.
    loading.fillAreaRect = AddGroup(loading.fillBar->Object(), "Filled");
    AddImage(*loading.fillAreaRect, "ui/icons/orange", Right(-10, 12, 130).Mirrored());

    Text& caption = AddLabel(root, "Loading/Caption", Bottom(0, 160, 700, 80), TextStyles::kLight);
    root.Add<LoadingTextAnimation>().textParam = ParametersOf(caption);
    return loading;
}

LoadingScene& AddLoadingOverlay(Scene& scene, LoadingTips tips) {
    AddUnveiling(scene);
    SceneObject& root = scene.Add("LoadingOverlay");
    AttachScreenCanvas(root, CanvasOrder::kLoading, CanvasMode::Overlay);
    // It catches the pointer while it is still invisible, or a second tap on Play would take another heart.
    AddShade(root, Theme::kCobalt);
    AddDriftingTiles(root);

    SceneObject& card = AddGroup(root, "Tip", Middle(0, 60, 920, 980));
    AddImage(card, "ui/arch", Top(0, 120, 700, 300));
    AddPanel(card, Fill());
    AddRibbon(card, "Loading/Tip", Top(0, -26, 760, 168));
    SceneObject& stage = AddImage(card, "ui/inset-dark", Top(0, -410, 760, 560)).Object();
    AddRays(stage, Sized(560), Theme::kTurquoise);
    Text& caption = AddLabel(card, "", Bottom(0, 185, 740, 170));
    if (tips == LoadingTips::Board) {
        AddBoardTips(stage, caption);
    } else {
        AddGardenTips(stage, caption);
    }
    // Hidden only once the contents exist, and before the loading component joins the root.
    root.SetActive(false);
    return AttachLoadingBar(root);
}

void AddLoadingSign(Scene& scene) {
    constexpr float kSecondsPerTurn = 1.1f;
    SceneObject& root = scene.Add("LoadingSign");
    SceneObject& sheet = AddBlockerSheet(root, Theme::kShade);
    // The sheet stays clear for the first 0.05 seconds and is full at 0.25, so a very short wait
    // hardly flickers. Unscaled time keeps it moving while game time is stopped.
    Animate(sheet, Clip().Alpha({{0.05f, 0}, {0.25f, 1}})).unscaledTime = true;
    const Clip spin = Clip().Rotation(Keys::Ramp(0, -360, kSecondsPerTurn, Ease::Linear)).Loop();
    Animate(AddImage(sheet, "ui/spinner", Sized(200)).Object(), spin).unscaledTime = true;
    root.Add<LoadingSignBlocker>().blockerObject = sheet;
}

void AddTouchBlocker(Scene& scene) {
    SceneObject& root = scene.Add("TouchBlocker");
    // The same sheet as the loading sign's but with a clear colour, so it stops taps without being
    // seen.
    root.Add<TouchBlocker>().blockerObject = AddBlockerSheet(root, Color::Clear());
}

SceneMusicPlayerSimple& AddSceneMusic(Scene& scene, std::string_view clip) {
    return AddMusic<SceneMusicPlayerSimple>(scene, clip);
}

SceneMusicPlayerMatch3& AddLevelMusic(Scene& scene, std::string_view clip, Match3Runner& runner) {
    auto& player = AddMusic<SceneMusicPlayerMatch3>(scene, clip);
    player.runner = runner;
    return player;
}
