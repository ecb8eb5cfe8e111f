/*
 * Holds a tutorial up until a booster is no longer running or the board has been idle for a set
 * time. Each step starts its base first, then a routine that waits and calls Finish.
 */
#include "match3/level/tutorial/TutorialStep_Waits.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "platform/scene/Scenes.hpp"

void TutorialStep_WaitForBooster::Run() {
    TutorialStep_Base::Run();
    StartRoutine(Wait());
}

Routine TutorialStep_WaitForBooster::Wait() {
    // Ends at once if no booster is running.
    co_await While(BoosterManager::IsBoosterRunning);
    Finish();
}

void TutorialStep_WaitForGridIdle::Run() {
    TutorialStep_Base::Run();
    StartRoutine(Wait());
}

Routine TutorialStep_WaitForGridIdle::Wait() {
    const Ref<Match3Runner> runner = Scenes::Find<Match3Runner>();
    co_await runner->WaitForIdle(idleDuration);
    Finish();
}
