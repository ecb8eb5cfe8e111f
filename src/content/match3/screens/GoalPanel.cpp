/*
 * The goal panel of a level is put together here from a card of counters, a medallion with the
 * moves and, in the compact kind, a portrait that looks on. The counters themselves come from a
 * template that is handed to the LevelTargetDisplayerManager. Medallion and portrait both listen
 * to the board's CurrentLimitChanged and ask IsShortOfMoves whether to worry. DressGoalPanel
 * finally ties the pictures and the lettering to the difficulty.
 */
#include "content/match3/screens/GoalPanel.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/screens/DifficultyLooks.hpp"
#include "content/match3/screens/FlyingGoals.hpp"
#include "content/match3/screens/HudParticles.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "match3/level/hud/LevelLimitDisplayer.hpp"
#include "match3/level/hud/LevelTargetDisplayer.hpp"
#include "match3/level/hud/LevelTargetDisplayerManager.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

struct CounterLayout {
    Vector2 size;
    Box icon;
    Box label;
    // Lies over the label in both layouts, since TickOff shrinks the label away to make room for
    // the tick.
    Box tick;
    float fontSize;
};

constexpr CounterLayout kCompact{{128, 150}, Middle(0, 20, 112), Middle(10, -38, 110, 70), Middle(20, -30, 84), 56};
constexpr CounterLayout kWide{{360, 150}, Middle(-110, 4, 132), Middle(70, 4, 210, 100), Middle(70, 4, 120), 80};

constexpr float kMedallionSize = 310;
constexpr Vector2 kPortraitSize{246, 269};
/// From here on the medallion warns at every move.
constexpr int kFewMoves = 5;

// Peaks at `swell` after 0.06 seconds and is back at 1 after 0.24. ReactToMoves plays this clip by
// its name, so the name must not change on its own.
Clip Bump(float swell) {
    return Clip("Bump").ScaleBy({{0, 1}, {0.06f, swell, Ease::Out}, {0.24f, 1}});
}

// The label is gone after 0.12 seconds, but the tick and its sound start at 0.1, so the place does
// not stand empty between them. The tick reaches its full size at 0.45.
Clip TickOff(SceneObject& label, SceneObject& tick) {
    return Clip("TickOff")
        .On(label)
        .Scale(Keys::Ramp(1, 0, 0.12f, Ease::In))
        .On(tick)
        .Scale(Keys::After(0.1f, Keys::Ramp(0, 1, 0.35f, Ease::OutBack)))
        .At(0.1f, Sound("board/goal_complete"), &ScriptableAudio::Play);
}

void BuildCounter(SceneObject& root, const CounterLayout& layout) {
    root.Rect().SetSize(layout.size);
    auto& counter = root.Add<LevelTargetDisplayer>();
    counter.icon = AddImage(root, "", layout.icon);
    counter.labelText = AddText(root, "Left", "", layout.label, TextStyles::kLight.Sized(layout.fontSize));
    SceneObject& tick = AddImage(root, "ui/icons/check", layout.tick).Object();

    counter.updatedAnimation =
        counter.icon->Object().Add<ClipPlayer>(Bump(1.25f).At(0, Sound("board/goal_collect"), &ScriptableAudio::Play));
    // This player sits on the root, because its clip moves both the label and the tick. The one
    // above only has to move the icon.
    counter.completedAnimation = root.Add<ClipPlayer>(TickOff(counter.labelText->Object(), tick));
    counter.flyingLevelTargetTemplate = FlyingGoalTemplate();
    counter.singleReceiveParticleTemplate = StarBurstTemplate(70, 4);
    // Belongs to this counter rather than to a pool, and StarBurst does not play on enabling, so
    // it stays still until it is told to play. A single arrival gets the smaller pooled burst
    // above.
    counter.batchRecievePs = AttachHudParticles(root.AddChild("Burst"), StarBurst(110, 10));
}

// The two kinds go by different names, so that both layouts can be defined side by side. The
// lambda keeps its own copy of isWide and does not depend on this call.
LevelTargetDisplayer& CounterTemplate(GoalCounters kind) {
    const bool isWide = kind == GoalCounters::Wide;
    return DefineTemplate<LevelTargetDisplayer>(
        isWide ? "WideGoal" : "Goal", [isWide](SceneObject& root) { BuildCounter(root, isWide ? kWide : kCompact); });
}

LevelTargetDisplayerManager& AddCounters(SceneObject& panel, GoalCounters kind) {
    // The compact card ends where the portrait begins: 246 - 12 leaves a margin of 234. The wide
    // panel has no portrait, so 44 is enough.
    const float endMargin = kind == GoalCounters::Compact ? kPortraitSize.x - 12 : 44;
    SceneObject& card = AddCard(panel, "Goals", Fill(286, 44, endMargin, 30).Mirrored());
    auto& counters = card.Add<LevelTargetDisplayerManager>();
    counters.displayerTemplate = CounterTemplate(kind);
    counters.displayerParent = AddRow(card, "Counters", Fill(0, 8, 0, 0), 0);
    counters.displayerScaleDownDuration = 0.25f;
    counters.displayerScaleDownCurve = AnimationCurve::EaseIn(0, 0, 1, 1);
    counters.displayerScaleUpDuration = 0.35f;
    counters.displayerScaleUpCurve = {{0, 0}, {0.6f, 1.35f}, {1, 1}};
    counters.gemDisplayerParticleTemplate = StarBurstTemplate(1.5f, 16);
    return counters;
}

// Stays false until the grid has been generated and again while the board is finishing, so neither
// phase raises an alarm. Five moves count as few, six do not.
bool IsShortOfMoves(const Match3Runner& board) {
    return board.HasGeneratedGrid() && !board.IsFinishing() && board.CurrentLimit() <= kFewMoves;
}

/// Golnar looks on. She worries when the moves run low, and cheers from the moment that the goals are met.
void AddOnlooker(SceneObject& panel, Match3Runner& board) {
    const Box place = Right(-120, 16, kPortraitSize.x, kPortraitSize.y);
    Image& portrait = AddImage(panel, "story/portrait_glad", place.Mirrored());
    const Ref<Sprite> cheering = Sprite::Named("story/portrait_cheering");
    board.TargetsCompleted.Add(portrait, [&portrait, cheering] { portrait.sprite = cheering; });
    board.CurrentLimitChanged.Add(portrait, [&portrait, &board, cheering] {
        // Cheering is final. The sprite itself serves as the flag, so a change of the moves after
        // the goals are met does not bring back another face.
        if (portrait.sprite != cheering) {
            portrait.sprite = Sprite::Named(IsShortOfMoves(board) ? "story/portrait_surprised" : "story/portrait_glad");
        }
    });
}

void ReactToMoves(SceneObject& medallion, Match3Runner& board) {
    auto& player = medallion.Add<ClipPlayer>(Bump(1.06f));
    // Built from a stronger Bump with a shake and a sound. It has to be renamed, or the player
    // would hold two clips called "Bump".
    player.Add(Bump(1.2f)
                   .Named("Warn")
                   .RotateBy(Keys::Shake(9, 0.5f))
                   .At(0, Sound("board/moves_low"), &ScriptableAudio::Play));
    // Going from 7 moves to 6 plays "Bump", and going from 6 to 5 plays "Warn".
    board.CurrentLimitChanged.Add(player, [&player, &board] { player.Play(IsShortOfMoves(board) ? "Warn" : "Bump"); });
}

}  // namespace

GoalPanel AddGoalPanel(SceneObject& canvas, Box box, Match3Runner& board, GoalCounters kind) {
    SceneObject& root = AddGroup(canvas, "GoalPanel", box);
    // Its ends hide behind the medallion and the portrait.
    const Box bar = Fill(110, 0, kind == GoalCounters::Compact ? 80 : 0, 0);
    Image& panel = AddImage(root, "level/hud/panel_normal", bar.Mirrored());
    LevelTargetDisplayerManager& counters = AddCounters(root, kind);
    if (kind == GoalCounters::Compact) {
        AddOnlooker(root, board);
    }

    // Added after the bar and the portrait, so that it covers the end of the bar.
    SceneObject& medallion = AddGroup(root, "Medallion", Left(146, 8, kMedallionSize).Mirrored());
    Image& star = AttachImage(medallion, "level/hud/medallion_normal");
    Text& moves = AddText(medallion, "Moves", "", Middle(0, 18, 170, 130), TextStyles::kTitle.Sized(108));
    AddLabel(medallion, "Level/Moves", Middle(0, -52, 130, 48), {34, Theme::kSunlight});
    medallion.Add<LevelLimitDisplayer>().limitText = moves;
    ReactToMoves(medallion, board);

    // Comes last because it needs the finished images and text. The "normal" sprites given above
    // are what they show until a theme is applied.
    DressGoalPanel(root, panel, star, moves);
    // The result holds references, so it is of use only as long as the panel's objects exist.
    return {root, medallion, counters};
}
