/*
 * Draws the water and the garden, then the stones, and then gives the graphic two places for each
 * stop, a template for the figures and their offsets within the crowd. Index n means the same stop
 * in the list of stones, of win places and of lose places, so all three must be filled in the
 * order of kStops. Later children are drawn over earlier ones, which is why the scenery comes
 * first and the group for the crowd after the stones.
 */
#include "content/liveops/SevenTrialsMap.hpp"

#include "content/framework/Sounds.hpp"
#include "content/liveops/EventParts.hpp"
#include "content/liveops/SevenTrials.hpp"
#include "content/services/Player.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoadGraphic.hpp"
#include "liveops/road/LiveOpsProfileView_VictoryRoad.hpp"
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "services/profile/ProfileVisualView.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

/// Where the crowd stands at each stage: seven stones, and then the terrace.
constexpr Vector2 kStops[] = {{-250, -600}, {190, -545}, {-130, -385}, {255, -285},
                              {-235, -150}, {170, -45},  {-220, 85},   {0, 275}};
// One less than the entries of kStops. The last stop is the terrace, which AddPavilion draws, so
// it has places for the crowd but no stone that could sink.
constexpr int kStoneCount = 7;
constexpr float kFigureSize = 92;

Box At(Vector2 place, float width, float height = 0) {
    return Middle(place.x, place.y, width, height);
}

// --- Scenery ---

void AddGarden(SceneObject& stage) {
    // `side` flips the sign of x, so one body plants both banks; just the fruit and blossom trees
    // differ between them.
    for (const float side : {-1.0f, 1.0f}) {
        AddImage(stage, "merge/map/cypress", Middle(side * 345, 570, 130, 370));
        AddImage(stage, side < 0 ? "merge/map/orange-tree" : "merge/map/blossom-tree",
                 Middle(side * 470, 520, 280, 320));
        AddImage(stage, "merge/map/rose-bush", Middle(side * 410, -850, 200, 140));
        // These come into view on wide screens and on long ones.
        for (const float y : {250.0f, -130.0f, -510.0f}) {
            AddImage(stage, "merge/map/cypress", Middle(side * 630, y, 130, 370));
        }
        AddImage(stage, "merge/map/pomegranate-tree", Middle(side * 330, 1100, 260, 300));
        AddImage(stage, "merge/map/geranium", Middle(side * 200, -1080, 110, 130));
    }
}

// The fish sits 50 units from the centre of a group, and it is the group that turns, which carries
// the fish round in a circle of that radius and keeps it facing along its path. A full turn at
// even speed ends as it began, so the loop shows no jump.
void AddGoldfish(SceneObject& stage, Vector2 centre, float secondsPerRound) {
    SceneObject& orbit = AddGroup(stage, "Orbit", At(centre, 1));
    AddImage(orbit, "merge/map/goldfish", Middle(0, 50, 66, 36), Color::White().WithAlpha(0.8f));
    Animate(orbit, Clip().Rotation(Keys::Ramp(0, -360, secondsPerRound, Ease::Linear)).Loop());
}

void AddPool(SceneObject& stage) {
    AddImage(stage, "liveops/road/pool", Middle(0, -165, 1080, 1220));
    AddGoldfish(stage, {-380, -340}, 9);
    AddGoldfish(stage, {380, 130}, 12);
    for (const Vector2& place : {Vector2{385, -640}, {-400, 230}, {400, -130}, {-395, -440}}) {
        Bob(AddImage(stage, "liveops/road/lily", At(place, 110, 84)).Object(), 3);
    }
}

void AddPavilion(SceneObject& stage) {
    AddImage(stage, "liveops/road/terrace", Middle(0, 300, 620, 230));
    AddImage(stage, "merge/map/pavilion", Middle(0, 575, 540, 410));
    AddPrize(stage, "shop/goods/coffer", Middle(0, 440, 220));
}

/// It trembles while the crowd leaves, and then goes under.
Clip SinkClip() {
    // The trembling starts at 0.3 seconds and lasts 1.3, so it ends at 1.6, just as the stone
    // begins to drop, shrink and fade. These take 0.8 more, and the stone is gone at 2.4. All the
    // tracks and the sound start from this one value; if it changes, the length of the shake must
    // change with it.
    constexpr float kAllHaveLeft = 1.6f;
    return Clip("Sink")
        .MoveByX(Keys::After(0.3f, Keys::Shake(6, 1.3f, 12)))
        .MoveByY(Keys::After(kAllHaveLeft, Keys::Ramp(0, -40, 0.8f, Ease::In)))
        .ScaleBy(Keys::After(kAllHaveLeft, Keys::Ramp(1, 0.85f, 0.8f, Ease::In)))
        .Alpha(Keys::After(kAllHaveLeft, Keys::Ramp(1, 0, 0.8f, Ease::In)))
        .At(kAllHaveLeft, Sound("liveops/sink"), &ScriptableAudio::Play);
}

LiveOpsMenu_VictoryRoadGraphic_Stage& AddStone(SceneObject& stage, int number) {
    SceneObject& stone = AddImage(stage, "liveops/road/stone", At(kStops[number], 348, 208)).Object();
    // Lets the clip's alpha fade the stone together with the number on it.
    stone.Add<CanvasGroup>();
    // The first stone is where the crowd starts, before any trial, so it bears no number.
    if (number > 0) {
        AddText(stone, "Number", std::to_string(number), Middle(0, 8, 100, 90), TextStyles::kTitle.Sized(62));
    }
    auto& picture = stone.Add<LiveOpsMenu_VictoryRoadGraphic_Stage>();
    picture._animation = stone.Add<ClipPlayer>(SinkClip());
    // Must be the name that SinkClip() gives its clip.
    picture.clip = "Sink";
    return picture;
}

// --- The crowd ---

void BuildSplash(SceneObject& root) {
    AttachUiParticles(root, {.sprites = {"fx/droplet"},
                             .bursts = {{16}},
                             .shape = ParticleShape::Cone(90, 80, 20),
                             .lifetime = {0.5f, 0.8f},
                             .speed = {300, 620},
                             .size = {22, 40},
                             .color = {Color::White(), Color::Hex(0xB8F6FF)},
                             .gravity = 1500,
                             .colorOverLifetime = Gradient::FadeOut(0.6f)});
    // Two ripples, the second a quarter of a second behind the first. Each grows to its full width
    // but only 0.45 of its height, so that the round picture seems to lie flat on the water.
    for (const float delay : {0.0f, 0.25f}) {
        Animate(AddImage(root, "ui/ring", Sized(220)).Object(),
                Clip()
                    .ScaleX(Keys::After(delay, Keys::Ramp(0, 1, 1, Ease::Out)))
                    .ScaleY(Keys::After(delay, Keys::Ramp(0, 0.45f, 1, Ease::Out)))
                    .Alpha(Keys::After(delay, Keys::Ramp(0.9f, 0, 1))));
    }
}

void BuildFigure(SceneObject& root) {
    Sized(kFigureSize).ApplyTo(root);
    auto& figure = root.Add<LiveOpsProfileView_VictoryRoad>();
    figure.liveOpsSoVictoryRoad = SevenTrials();
    figure.profileVisualView = AddProfileView(root, {}, kFigureSize);
    Text& you = AddBadge(figure.profileVisualView->Object(), "", Bottom(0, -6, 88, 46), Hue::Green);
    TermOf(you).SetTerm("Road/You");
    // The mark is the whole badge and not just its text, so that both can be shown or hidden
    // together.
    figure.playerMark = WholeOf(you);
    figure.waterParticlePref = DefineTemplate<UiParticle>("RoadSplash", BuildSplash);
    // With slopes of 4 and -4 at the ends and a flat top, this is the parabola 4t(1 - t), the path
    // of a thrown body: 0.75 at a quarter of the time, 1 at the middle and 0 on landing.
    figure.jumpCurve = {{0, 0, 0, 4}, {0.5f, 1}, {1, 0, -4, 0}};
    figure.yOffsetMax = 220;
    figure.jumpDuration = 0.75f;

    auto& landing = figure.profileVisualView->Object().Add<ClipPlayer>(Clip().Squash(Keys::Shake(-0.2f, 0.35f, 3, 1)));
    // Restarted at each landing, so that a new hop gets the whole squash from its beginning.
    figure.OnLanded.Add(landing, &ClipPlayer::Restart);
    figure.OnLanded.Add(Sound("liveops/hop"), &ScriptableAudio::Play);
    figure.OnSplashed.Add(Sound("liveops/splash"), &ScriptableAudio::Play);
}

}  // namespace

void AddTrialsMap(const EventScreen& screen, LiveOpsMenu_VictoryRoadGraphic& graphic) {
    SceneObject& stage = screen.stage;
    screen.backdrop.Add<Image>(Sprite::Named("merge/map/meadow"), ImageType::Tiled);
    AddPool(stage);
    AddGarden(stage);
    AddPavilion(stage);
    for (int number = 0; number < kStoneCount; ++number) {
        graphic.stageGraphics.push_back(AddStone(stage, number));
    }

    // The first stop counts as its own predecessor, so both Lerps return it and the fall place of
    // stage 0 is the stop itself. For stage 1, from (-250, -600) to (190, -545), x is -250 + 0.25
    // * 440 = -140 and y is -600 + 0.4 * 55 = -578.
    Vector2 previous = kStops[0];
    for (const Vector2& stop : kStops) {
        // Open water: half-way up to the next stop, but still on the side that the jump began on.
        const Vector2 shortOfIt{Math::Lerp(previous.x, stop.x, 0.25f), Math::Lerp(previous.y, stop.y, 0.4f)};
        graphic.stageWinPlaces.push_back(AddGroup(stage, "Stop", At(stop, 1)));
        graphic.stageLosePlaces.push_back(AddGroup(stage, "Fall", At(shortOfIt, 1)));
        previous = stop;
    }

    graphic.profileParent = AddGroup(stage, "Crowd");
    // The list below has fifteen offsets, more than the ten players of the event, so there are
    // enough for each figure to stand apart. If participantCountTotal grows beyond fifteen, the
    // list must grow too.
    graphic.liveOpsProfileViewBase = DefineTemplate<LiveOpsProfileView_VictoryRoad>("RoadFigure", BuildFigure);
    // The player in front, and the others outwards and backwards from there.
    graphic.localPositionCompareToStageList = {{0, 8, 0},     {-76, 30, 0}, {76, 30, 0},   {-38, 72, 0},  {38, 72, 0},
                                               {-108, 80, 0}, {108, 80, 0}, {0, 118, 0},   {-72, 122, 0}, {72, 122, 0},
                                               {-138, 36, 0}, {138, 36, 0}, {-36, 160, 0}, {36, 160, 0},  {0, 62, 0}};
}
