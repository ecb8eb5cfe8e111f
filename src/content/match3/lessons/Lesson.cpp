/*
 * Turns a chain of calls into the steps of one tutorial, in the order of the calls. The calls that
 * speak go through AddStep, which may first put in a wait for the board and which releases the
 * cells that Keep locked. What a call needs to know of the earlier ones lies in hasMoved_,
 * hasSpoken_ and kept_, so moving a call within a chain also changes the waits and locks around
 * it.
 */
#include "content/match3/lessons/Lesson.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/TutorialHands.hpp"
#include "content/match3/BoardOrder.hpp"
#include "framework/pools/PooledComponent.hpp"
#include "framework/tutorial/TutorialHandClickManager.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "match3/level/tutorial/TutorialAction_LockCells.hpp"
#include "match3/level/tutorial/TutorialStep_GridPrompts.hpp"
#include "match3/level/tutorial/TutorialStep_HighlightGridContent.hpp"
#include "match3/level/tutorial/TutorialStep_Waits.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "platform/core/Lists.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

using namespace DrelkAssets::Tutorial;

namespace {

/// Lets the board and the HUD arrive first.
constexpr float kOpeningPause = 0.7f;
// After a move, the board must have been idle this long before the next message.
constexpr float kSettleSeconds = 0.4f;

void BuildCornerTint(SceneObject& root) {
    root.Add<PooledComponent>().initialPoolSize = 4;
    AttachSprite(root, "level/hud/corner", BoardOrder::kTiles + 1).color =
        Color::Black().WithAlpha(TutorialProvider::kFullTintAlpha);
}

// Takes the cells by value and adds those of the move that are not among them yet, so a cell named
// in both is lit once. Swapping {3, 2} with {3, 3} beside Area({1, 3}, {3, 3}) lights four cells,
// not five.
void Light(TutorialStep_GridPrompt& step, Cells cells, std::initializer_list<Vector2Int> moved,
           const TutorialOverlay& overlay) {
    for (const Vector2Int& cell : moved) {
        Lists::AddUnique(cells, cell);
    }
    step.coordinatesToHighlight = std::move(cells);
    step.onTopManager = overlay.onTop;
    step.gridCellCornerTintTemplate = DefineTemplate<PooledComponent>("CornerTint", BuildCornerTint);
}

}  // namespace

// Both corners count, and the cells come column by column: {3, 6} to {4, 7} gives (3, 6), (3, 7),
// (4, 6), (4, 7). Corners given the wrong way round give no cells.
Cells Area(Vector2Int topLeft, Vector2Int bottomRight) {
    Cells cells;
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
        for (int y = topLeft.y; y <= bottomRight.y; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

Lesson::Lesson(SceneObject& parent, std::string key, const TutorialOverlay& overlay)
    : tutorial_(AddTutorial(parent, std::move(key), overlay)), overlay_(overlay) {}

/// Nothing can be touched meanwhile, or the board might no longer be what the next step expects.
void Lesson::Settle() {
    auto& wait = AddTutorialStep<TutorialStep_WaitForGridIdle>(tutorial_);
    wait.backgroundTint = 0;
    wait.blockInput = true;
    // The flag is read and cleared at once, so a move is followed by one wait of 0.4 seconds. The
    // wait before the first message has no move behind it and takes 0.7.
    wait.idleDuration = std::exchange(hasMoved_, false) ? kSettleSeconds : kOpeningPause;
}

template <class Step>
Step& Lesson::AddStep(LocalizedString term) {
    // Two messages in a row need no wait between them, as neither has moved the board.
    if (hasMoved_ || !hasSpoken_) {
        Settle();
    }
    hasSpoken_ = true;
    auto& step = AddTutorialStep<Step>(tutorial_, std::move(term));
    // Emptying kept_ leaves the release to this step alone. It happens when the step runs, so the
    // cells stay locked through the wait put in above.
    if (const auto kept = std::exchange(kept_, nullptr)) {
        step.onRun.Add(*kept, &TutorialAction_LockCells::UnlockCells);
    }
    return step;
}

Lesson& Lesson::Swap(LocalizedString term, Vector2Int from, Vector2Int to, Cells alsoLit) {
    auto& step = AddStep<TutorialStep_GridSwapPrompt>(std::move(term));
    Light(step, std::move(alsoLit), {from, to}, overlay_);
    step.allowedSwaps = {{from, to}};
    step.promptSwapIndex = 0;
    step.dragManagerTemplate = DraggingHandTemplate();
    // Makes the next AddStep put a wait before its message.
    hasMoved_ = true;
    return *this;
}

Lesson& Lesson::Tap(LocalizedString term, Vector2Int cell, Cells alsoLit) {
    auto& step = AddStep<TutorialStep_GridClickPrompt>(std::move(term));
    Light(step, std::move(alsoLit), {cell}, overlay_);
    step.allowedClicks = {cell};
    step.promptClickIndex = 0;
    step.clickManager = overlay_.hand;
    hasMoved_ = true;
    return *this;
}

Lesson& Lesson::Show(LocalizedString term, Kinds kinds) {
    auto& step = AddStep<TutorialStep_HighlightGridContent>(std::move(term));
    step.itemTypes = std::move(kinds.items);
    step.underlayTypes = std::move(kinds.floors);
    step.overlayTypes = std::move(kinds.covers);
    step.highlightCell = true;
    step.onTopManager = overlay_.onTop;
    FinishOnTap(step);
    return *this;
}

Lesson& Lesson::Say(LocalizedString term) {
    FinishOnTap(AddStep<TutorialStep_General>(std::move(term)));
    return *this;
}

Lesson& Lesson::Point(LocalizedString term, SceneObject& widget) {
    auto& step = AddStep<TutorialStep_General>(std::move(term));
    FinishOnTap(step);
    step.messageTarget = overlay_.lowMessagePlace;
    // The widget is captured by reference, so it must still exist when the step runs and when it
    // finishes.
    step.onRun.Add(widget, [&widget, &onTop = overlay_.onTop] {
        onTop.SetOnTop_Canvas(widget);
        // The raised widget must not take the tap that is to end the step.
        widget.Get<Canvas>().receivesPointer = false;
    });
    step.onFinish.Add(widget, [&widget, &onTop = overlay_.onTop] { onTop.UnsetOnTop(widget); });
    return *this;
}

Lesson& Lesson::UseBooster(LocalizedString term, BoosterButton& button) {
    auto& press = AddStep<TutorialStep_ClickButton>(std::move(term));
    FinishOnPress(press, *button.unlockedButton, overlay_);
    press.onRun.Add(*button.booster, &BoosterBase::SetForceFree, true);
    press.onRun.Add(Sound("ui/unlock"), &DrelkAssets::Audio::ScriptableAudio::Play);
    // Added directly, not through AddStep: it has no message, and no wait for an idle board may
    // come between the press and the booster's use.
    auto& wait = AddTutorialStep<TutorialStep_WaitForBooster>(tutorial_);
    wait.backgroundTint = 0;
    // The free use lasts from the start of the press step to the end of this wait.
    wait.onFinish.Add(*button.booster, &BoosterBase::SetForceFree, false);
    hasMoved_ = true;
    return *this;
}

// The lock begins with the tutorial, wherever in the chain the call stands. kept_ holds a single
// lock, so let a speaking step follow before the next Keep: that step is what unlocks the cells.
Lesson& Lesson::Keep(Cells cells) {
    kept_ = tutorial_.Object().Add<TutorialAction_LockCells>();
    kept_->coordinatesToOccupy = std::move(cells);
    tutorial_.onStarted.Add(*kept_, &TutorialAction_LockCells::LockCells);
    return *this;
}

// Appends the step as it is: it gets no settling wait, unlocks nothing and leaves the flags alone.
Lesson& Lesson::Then(TutorialStep& step) {
    tutorial_.tutorialSteps.emplace_back(step);
    return *this;
}
