/*
 * Makes a board from its template, runs it, and later takes it away over several frames. For a
 * goal of clearing obstacles, `GenerateAndRun` fits a picture to the grid and notes this for
 * `Leave`, which then hides the board itself before any leaving animation. `Leave` is static and
 * checks its reference after each wait, as the pack may be gone by then.
 */
#include "match3/level/help/Match3Pack.hpp"

#include "framework/helpers/AnimationEventListener.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/help/HelpLevelTargets.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"

namespace HelpLevels {

Match3Pack& Match3Pack::Create() const {
    return Instantiate(*this, nullptr, [](Match3Pack& pack) { pack.Object().SetAsFirstSibling(); });
}

void Match3Pack::GenerateAndRun(::ScriptableLevelData& level) {
    match3Runner->GenerateAndRun(level);
    const GridData& grid = level.levelData.gridData;
    for (const LevelTargetData& target : level.levelData.targetDatas) {
        if (const auto* goal = target.levelTarget.As<HelpLevelTarget_ClearObstacles>()) {
            isTargetClearObstacles = true;
            // A grid of 7 by 9 cells with a scale of 1.2 gives 1.2 * 7 = 8.4.
            const float side = goal->gridBackgroundScale * static_cast<float>(std::min(grid.Width(), grid.Height()));
            targetSpriteRenderer->sprite = goal->GridBackground();
            targetSpriteRenderer->size = FitIntoSquare(*goal->GridBackground(), side);
            return;
        }
    }
}

Routine Match3Pack::Leave(Ref<Match3Pack> pack) {
    pack->match3Runner->CleanUpTargets();
    pack->onLeaving.Raise();
    if (pack->isTargetClearObstacles) {
        pack->match3Runner->Object().SetActive(false);
    }
    // Without all three there is no animation whose end could be heard, so the pack goes without
    // that wait.
    if (pack->animator && !pack->destroyParameter.empty() && pack->animationEventListener) {
        bool hasLeft = false;
        SubscriptionScope scope;
        // Added before the trigger is set, so the event cannot be missed. `scope` is declared
        // after `hasLeft`, to which the handler refers, and so is destroyed before it.
        pack->animationEventListener->defaultEvent.Add(scope, [&] { hasLeft = true; });
        pack->animator->SetTrigger(pack->destroyParameter);
        // If the pack is destroyed during the animation, its event may never come; the second
        // condition ends the wait then.
        co_await Until([&] { return hasLeft || !pack; });
    }
    if (pack) {
        // The pools need a frame to take their pieces back.
        pack->Object().SetActive(false);
        co_await NextFrame();
    }
    if (pack) {
        pack->Object().Destroy();
    }
}

}  // namespace HelpLevels
