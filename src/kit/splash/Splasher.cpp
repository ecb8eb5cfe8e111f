/*
 * Runs each lerper as a coroutine and keeps a pool that ties its index to the routine and the
 * object it moves. Starting takes an index, lists it on the object and stores the routine; a
 * natural end and a stop both free the index through RemoveLoop. A stop needs the pool and the
 * object's own list to agree.
 */
#include "kit/splash/Splasher.hpp"

#include "kit/splash/SplashLerpers.hpp"
#include "kit/splash/SplashObject.hpp"

#include <algorithm>

namespace TamskAssets::Splash {

int Splasher::StartSplash(std::shared_ptr<ISplashLerper> lerper, ISplashObject& splashObject) {
    int index = currentSplashIndex;
    if (removedSplashIndexes.empty()) {
        ++currentSplashIndex;
    } else {
        // With 0, 1 and 2 running, stopping 1 and then 0 makes the next starts get 1, 0 and then
        // 3.
        index = removedSplashIndexes.front();
        removedSplashIndexes.erase(removedSplashIndexes.begin());
    }
    splashObject.SetSplasher(*this);
    splashObject.AddSplash(index);
    lerper->SetSplashIndex(index);
    RoutineHandle routine = StartRoutine(Splash(std::move(lerper), splashObject, index));
    splashPool[index] = {std::move(routine), splashObject};
    return index;
}

std::vector<int> Splasher::StartSplash(const std::vector<std::shared_ptr<ISplashLerper>>& lerpers,
                                       ISplashObject& splashObject) {
    std::vector<int> indexes;
    indexes.reserve(lerpers.size());
    for (const auto& lerper : lerpers) {
        indexes.push_back(StartSplash(lerper, splashObject));
    }
    return indexes;
}

void Splasher::StopSplash(int index, ISplashObject& splashObject) {
    const auto running = splashPool.find(index);
    // An index no longer in the pool ends here, so a second stop cannot put it on the free list
    // twice and give two splashes the same number.
    if (running == splashPool.end() || running->second.owner != &splashObject) {
        return;
    }
    if (std::ranges::find(splashObject.SplashIndexes(), index) == splashObject.SplashIndexes().end()) {
        return;
    }
    // Stopped first, since RemoveLoop erases the entry that holds the handle.
    running->second.routine.Stop();
    RemoveLoop(index);
}

void Splasher::StopSplash(std::vector<int> indexes, ISplashObject& splashObject) {
    for (const int index : indexes) {
        StopSplash(index, splashObject);
    }
}

void Splasher::RemoveLoop(int index) {
    removedSplashIndexes.push_back(index);
    splashPool.erase(index);
}

Routine Splasher::Splash(std::shared_ptr<ISplashLerper> lerper, Ref<ISplashObject> splashObject, int index) {
    // Handlers are copied before they are called, as one may replace itself.
    if (const SplashHandler onStart = lerper->SplashStartEvent()) {
        onStart(*lerper, *splashObject);
    }
    lerper->OnSplashStart();
    float t = 0;
    float passed = 0;
    while (t < 1) {
        // A duration of 0 is over at the first step.
        t = Math::Progress(passed, lerper->Duratrion());
        // Time is added after t is taken, so the lerper sees 0 first, and the clamp makes it end
        // on exactly 1: a duration of 1 with frames of 0.5 gives 0, 0.5, 1.
        passed = Math::Clamp(passed + Time::Delta(), 0, lerper->Duratrion());
        if (const SplashLoopHandler onLoop = lerper->SplashLoopEvent()) {
            onLoop(t);
        }
        lerper->OnSplashLoop(t);
        co_await NextFrame();
    }
    // Freed before the end handler, so a splash started there may already get this index. If it is
    // on the same object, RemoveSplash below takes out just one of the two listings.
    RemoveLoop(index);
    // The object may have gone during the waits; the lerper is still told of the end.
    if (splashObject) {
        if (const SplashHandler onEnd = lerper->SplashEndEvent()) {
            onEnd(*lerper, *splashObject);
        }
        splashObject->RemoveSplash(index);
        splashObject->OnSplashEnds();
    }
    lerper->OnSplashEnd();
}

}  // namespace TamskAssets::Splash
