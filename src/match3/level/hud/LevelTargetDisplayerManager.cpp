/*
 * Builds a counter for each goal of the level and later replaces them with a single gem counter.
 * Outside the gem palette, the runner's finish bonus event starts the swap: the old counters
 * shrink and go inactive, then the new one grows in their place.
 */
#include "match3/level/hud/LevelTargetDisplayerManager.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/routines/OverTime.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/hud/LevelTargetDisplayer.hpp"
#include "platform/scene/Scenes.hpp"

void LevelTargetDisplayerManager::HandleStarted() {
    const Ref<Match3Runner> runner = Scenes::Find<Match3Runner>();
    const LevelData& level = runner->loadedLevel->levelData;
    for (const LevelTargetData& goal : level.targetDatas) {
        displayers.emplace_back(displayerTemplate->Create(*goal.levelTarget, *displayerParent));
    }
    if (level.palette != gemLevelPalette) {
        runner->ApplyingFinishPowerups.Add(*this, &LevelTargetDisplayerManager::ApplyingFinishPowerupsEventHandler);
    }
}

void LevelTargetDisplayerManager::HandleDestroyed() {
    if (gemLevelTarget) {
        gemLevelTarget->CleanUp();
    }
}

Routine LevelTargetDisplayerManager::SwapForGemCounter() {
    // Must come before the gem counter is created, since that reads the goal's label and state
    // straight away.
    gemLevelTarget->Initialize(0);
    co_await OverTime(displayerScaleDownDuration, [this](float t) {
        for (const auto& displayer : displayers) {
            // The curve tells how much is taken off, so it should run from 0 to 1: at 0.25 the
            // counters stand at 0.75 of full size.
            displayer->Object().SetLocalScale(1 - displayerScaleDownCurve.Evaluate(t));
        }
    });
    for (const auto& displayer : displayers) {
        // From here on these counters launch no icons, because they test whether they are active.
        displayer->Object().SetActive(false);
    }

    const Ref<SceneObject> gemCounter = displayerTemplate->Create(*gemLevelTarget, *displayerParent).Object();
    // Hidden by scale, not deactivated, so it can be laid out during the frame's wait below.
    gemCounter->SetLocalScale(0);
    if (gemDisplayerParticleTemplate) {
        // By then the layout has put the counter in its place.
        co_await NextFrame();
        gemDisplayerParticleTemplate->Create(*gemCounter);
    }
    co_await OverTime(displayerScaleUpDuration,
                      [&](float t) { gemCounter->SetLocalScale(displayerScaleUpCurve.Evaluate(t)); });
}
