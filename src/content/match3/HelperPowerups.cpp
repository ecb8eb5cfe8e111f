/*
 * Gives a board its helper powerups: those placed at the start, those that fly out of the magic
 * book, and the bonus for moves left at the end. Nearly all of it is settings, markers and sounds
 * handed to the Match3Runner, which carries out the sequences. AddBook builds the book and its
 * holders, TuneBook sets how it enters, releases its powerups and leaves. The runner, the book's
 * graphics and the MagicBookUpdater are all given the same MagicBook data, and the updater also
 * gets the events for winning and losing.
 */
#include "content/match3/HelperPowerups.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/MagicBookPictures.hpp"
#include "content/theme/Theme.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "match3/engine/magic-book/MagicBookUpdater.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/presentation/scenery/MagicBookGraphics.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scenes.hpp"

using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr float kBookScale = 2.8f;
constexpr Vector2 kBookOpenAt{0, -2};
/// Below the tallest screen.
constexpr Vector2 kBookAwayAt{0, -15};
constexpr Vector2 kAboveBoard{0, 6.5f};

// Within the book, around the powerups that lie on its pages.
constexpr int kRaysOrder = BoardOrder::kItems - 20;
constexpr int kPagesOrder = BoardOrder::kItems - 10;
// Over the powerups on the pages, so that a grey drawing covers the real one until it has faded.
// These orders count only inside the book's sorting group.
constexpr int kPicturesOrder = BoardOrder::kOverlays;

// An object that serves as a position, relative to its parent.
SceneObject& AddMarker(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& marker = parent.AddChild(std::move(name));
    marker.SetLocalPosition({position, 0});
    return marker;
}

MagicBookPowerupHolder& AddHolder(SceneObject& book, Vector2 position) {
    auto& holder = AddMarker(book, "Holder", position).Add<MagicBookPowerupHolder>();
    holder.powerupSprites = MagicBookPowerupPictures();
    // A drawing in grey ink, which comes to life as it fades.
    holder.spriteRenderer = AddSprite(holder.Object(), "board/powerups/bomb", kPicturesOrder);
    holder.spriteRenderer->SetSharedMaterial(Material::Grey());
    // Off from the start, so the bomb it was created with does not show on an empty page.
    holder.spriteRenderer->SetEnabled(false);
    holder.spriteFadeDuration = 0.35f;
    holder.spriteFadeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return holder;
}

MagicBookPowerupHolderGroup AddHolders(SceneObject& book, const std::vector<Vector2>& positions) {
    MagicBookPowerupHolderGroup group;
    for (const Vector2& position : positions) {
        group.holders.emplace_back(AddHolder(book, position));
    }
    return group;
}

void AddBook(SceneObject& parent, Match3Runner& runner) {
    SceneObject& book = AddMarker(parent, "MagicBook", kBookAwayAt);
    // Puts the book as a whole over raised items (400) and under the effects (500).
    book.Add<SortingGroup>().sortingOrder = BoardOrder::kMagicBook;
    // Two rays a second that live 1.5 s make about three at a time. Prewarming has them there
    // already when the book comes into view.
    AddParticles(book,
                 {.sprites = {"fx/rays"},
                  .looping = true,
                  .prewarm = true,
                  .rate = 2,
                  .lifetime = 1.5f,
                  .size = 9,
                  .rotation = {0, 360},
                  .spin = {-25, 25},
                  .color = Theme::kSunlight,
                  .colorOverLifetime = Gradient::FadeInOut(0.3f, 0.6f)},
                 kRaysOrder);

    auto& graphics = book.Add<MagicBookGraphics>();
    graphics.data = MagicBook();
    graphics.backgroundSprites = MagicBookPictures();
    graphics.backgroundSpriteRenderer = AddSprite(book, "board/magic_book_1", kPagesOrder);
    // Only the picture is scaled, not the book, so the holders' positions below stay in unscaled
    // units.
    graphics.backgroundSpriteRenderer->Object().SetLocalScale(kBookScale);

    runner.magicBookPowerupHolder = book;
    // Layouts for two, three and four powerups, each from left to right. All of them hang on the
    // same book, whose holders start with their drawings off.
    runner.magicBookPowerupHolderGroups = {
        AddHolders(book, {{-1.05f, 0.1f}, {1.05f, 0.1f}}),
        AddHolders(book, {{-1.3f, 0.1f}, {0, 0.35f}, {1.3f, 0.1f}}),
        AddHolders(book, {{-1.6f, 0}, {-0.55f, 0.3f}, {0.55f, 0.3f}, {1.6f, 0}}),
    };
}

void TuneBook(SceneObject& parent, Match3Runner& runner) {
    runner.magicBookData = MagicBook();
    runner.magicBookPowerupHolderEnterPosition = AddMarker(parent, "BookAway", kBookAwayAt);
    // The same marker as for entering, so the book leaves the way it came.
    runner.magicBookPowerupHolderExitPosition = runner.magicBookPowerupHolderEnterPosition;
    runner.magicBookPowerupApplyPosition = AddMarker(parent, "BookOpen", kBookOpenAt);
    runner.magicBookPowerupAnimateParent = parent.AddChild("InFlight");
    // One above the book, so that powerups in flight pass over its pages but stay under the
    // effects.
    runner.magicBookPowerupAnimateParent->Add<SortingGroup>().sortingOrder = BoardOrder::kMagicBook + 1;

    runner.magicBookPowerupHolderEnterDuration = 0.5f;
    runner.magicBookPowerupHolderEnterCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    runner.onMagicBookPowerupHolderEntered.Add(Sound("board/magic_book"), &ScriptableAudio::Play);
    runner.magicBookPowerupHolderExitDelay = 0.1f;
    runner.magicBookPowerupHolderExitDuration = 0.4f;
    runner.magicBookPowerupHolderExitCurve = AnimationCurve::EaseIn(0, 0, 1, 1);
    runner.onMagicBookPowerupHolderExiting.Add(Sound("ui/whoosh"), &ScriptableAudio::Play);

    runner.magicBookPowerupInterval = 0.08f;
    runner.magicBookPowerupJumpOutDuration = 0.4f;
    runner.magicBookPowerupJumpOutRelativeTargetPosition = {0, 2.8f, 0};
    runner.magicBookPowerupJumpOutTargetPositionHorizontalMultiplier = 1.6f;
    runner.magicBookPowerupJumpOutHorizontalCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    // Overshoots before it settles: at 70% of the 0.4 s, or 0.28 s, a powerup is at 1.1 x 2.8 =
    // 3.08 up, and then sinks to 2.8.
    runner.magicBookPowerupJumpOutVerticalCurve = {{0, 0, 3, 3}, {0.7f, 1.1f}, {1, 1}};
    // Ends at 1.6, which is where magicBookPowerupScaleCurve begins. Change the two together, or a
    // powerup changes size abruptly between jumping out and flying to its cell.
    runner.magicBookPowerupJumpOutScaleCurve = AnimationCurve::EaseOut(0, 1, 1, 1.6f);
    runner.magicBookPowerupJumpOutRotationCurve = AnimationCurve::Linear(0, 0, 1, 1);

    runner.magicBookPowerupMoveControlPointOffset = {0, 2.5f, 0};
    // A speed and not a duration, so farther cells take longer to reach: 7 units take about half a
    // second.
    runner.magicBookPowerupSpeed = 14;
    runner.magicBookPowerupMoveCurve = AnimationCurve::EaseIn(0, 0, 1, 1);
    runner.magicBookPowerupScaleCurve = AnimationCurve::EaseIn(0, 1.6f, 1, 1);
    runner.MagicBookPowerupApplied.Add(Sound("powerup/place"), &ScriptableAudio::Play);
}

void TuneStartPowerups(Match3Runner& runner) {
    // With the interval below, the third powerup sets off about 0.7 + 2 x 0.12 = 0.94 s in.
    runner.startPowerupDelay = 0.7f;
    runner.startPowerupInterval = 0.12f;
    runner.startPowerupSpeed = 20;
    runner.startPowerupMoveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // These keep their size in flight, unlike those of the book, which shrink from 1.6 to 1.
    runner.startPowerupScaleCurve = AnimationCurve::Constant(1);
    runner.StartPowerupApplied.Add(Sound("powerup/place"), &ScriptableAudio::Play);
}

void TuneFinishBonus(SceneObject& parent, Match3Runner& runner) {
    runner.finishPowerupDelay = 0.2f;
    runner.finishPowerupStartPosition = AddMarker(parent, "BonusSource", kAboveBoard);
    runner.finishPowerupSpeed = 22;
    // Gathers speed: halfway through the time it has covered only 35% of the way.
    runner.finishPowerupMoveCurve = AnimationCurve::Smooth({{0, 0}, {0.5f, 0.35f}, {1, 1}});
    runner.finishPowerupScaleCurve = {{0, 0.6f}, {0.4f, 1.2f}, {1, 1}};
    runner.finishPowerupExplodeInterval = 0.1f;
    // The limit also changes in ordinary play, so the check keeps this sound to the bonus at the
    // end. The lambda holds the runner by reference, which suits a listener on the runner's own
    // event.
    runner.CurrentLimitChanged.Add(runner, [&runner] {
        if (runner.IsApplyingFinishPowerups()) {
            Sound("level/bonus_move").Play();
        }
    });
}

}  // namespace

// Call it once for a runner: each call adds another book and another set of listeners, which would
// play their sounds again.
void AddHelperPowerups(Scene& scene, Match3Runner& runner) {
    SceneObject& root = scene.Add("HelperPowerups");
    runner.applyHelperPowerups = true;
    TuneStartPowerups(runner);
    AddBook(root, runner);
    TuneBook(root, runner);
    TuneFinishBonus(root, runner);

    auto& updater = root.Add<MagicBookUpdater>();
    updater.data = MagicBook();
    updater.winEvent = GameWonEvent();
    updater.loseEvent = GameLostEvent();
}
