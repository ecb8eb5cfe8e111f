/*
 * Each routine is wrapped with a done flag, started on the runner one frame later, and the
 * combined routine waits until every flag is set. The flag sits in a State shared by the wrapper
 * and its running coroutine.
 */
#include "framework/routines/ConcurrentRoutineRunner.hpp"

namespace DrelkAssets::Utilities {

ConcurrentRoutineRunner::ConcurrentRoutine::ConcurrentRoutine(Routine routine)
    : state_(std::make_shared<State>(std::move(routine))) {}

Routine ConcurrentRoutineRunner::ConcurrentRoutine::Run() const {
    return RunToEnd(state_);
}

// The routine is moved out of the state, so a wrapper can be run only once.
Routine ConcurrentRoutineRunner::ConcurrentRoutine::RunToEnd(std::shared_ptr<State> state) {
    // Owned from here on, so that stopping this routine abandons the wrapped one too.
    Routine wrapped = std::move(state->enumerator);
    co_await wrapped;
    state->isDone = true;
}

Routine ConcurrentRoutineRunner::RunConcurrentRoutines(Ref<Component> runner, std::vector<Routine> routines) {
    std::vector<ConcurrentRoutine> wrappers;
    for (Routine& routine : routines) {
        wrappers.emplace_back(std::move(routine));
    }
    return RunConcurrentRoutines(runner, std::move(wrappers));
}

// The list is taken by value: it then lives in the coroutine, where the condition below can still
// refer to it after a suspension.
Routine ConcurrentRoutineRunner::RunConcurrentRoutines(Ref<Component> runner, std::vector<ConcurrentRoutine> wrappers) {
    co_await NextFrame();
    for (const ConcurrentRoutine& wrapper : wrappers) {
        runner->StartRoutine(wrapper.Run());
    }
    // Only running to the end sets a flag. An empty list satisfies the condition at once.
    co_await Until([&] { return std::ranges::all_of(wrappers, &ConcurrentRoutine::IsDone); });
}

}  // namespace DrelkAssets::Utilities
