#include "platform/scene/Component.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/World.hpp"

namespace {

Routine WaitThenRun(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

std::string Component::Describe() const {
    return fmt::format("{} ({})", object_->Path(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(isEnabled_, isEnabled) == isEnabled) {
        return;
    }
    if (!isEnabled) {
        StopRoutinesThatEndWhenDisabled();
    }
    // A constructor may switch its component off before it has an object.
    if (object_) {
        CatchUp();
    }
}

void Component::CatchUp() {
    if (!isCreated_ && !isDying_ && object_->IsActiveInHierarchy()) {
        isCreated_ = true;
        RunStep(&Component::HandleCreated);
    }
    const bool shouldBeLive = IsActiveAndEnabled() && !isDying_;
    if (std::exchange(isLive_, shouldBeLive) == shouldBeLive) {
        return;
    }
    object_->NoteChange();
    if (shouldBeLive) {
        World::Current().Enlist(*this);
        RunStep(&Component::HandleEnabled);
    } else {
        World::Current().Delist(*this);
        RunStep(&Component::HandleDisabled);
    }
}

void Component::RunStep(void (Component::*step)()) {
    Failures::Guard([&] { (this->*step)(); }, [this] { return Describe(); });
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineEnds ends) {
    if (isDying_ || object_->isDying_) {
        // Nobody can know that a scene is going away around them, so this is no fault.
        return {};
    }
    if (!object_->IsActiveInHierarchy()) {
        Failures::Report(Describe() + ": cannot start a routine on an inactive object");
        return {};
    }
    std::erase_if(routines_, [](const RunningRoutine& running) { return !running.handle.IsRunning(); });
    const auto state = RoutineScheduler::Adopt(std::move(routine), *this);
    routines_.push_back({RoutineHandle(state), ends});
    RoutineScheduler::Begin(state);
    return RoutineHandle(state);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    const RoutineHandle stopped = handle;
    const RoutineHandle started = StartRoutine(std::move(routine));
    // On the way to its first wait it may have been replaced already, and the later routine is the one that stays.
    if (handle.IsSet() && handle != stopped) {
        started.Stop();
    } else {
        handle = started;
    }
}

RoutineHandle Component::RunAfter(float seconds, Action action) {
    return StartRoutine(WaitThenRun(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (const RunningRoutine& running : std::exchange(routines_, {})) {
        running.handle.Stop();
    }
}

void Component::StopRoutinesThatEndWhenDisabled() {
    for (const RunningRoutine& running : std::vector(routines_)) {
        if (running.ends == RoutineEnds::WhenDisabled) {
            running.handle.Stop();
        }
    }
}

void Component::Destroy() {
    World::Current().doomedComponents_.emplace_back(*this);
}

void Component::DestroyImmediately() {
    if (isDying_ || object_->isDying_) {
        return;
    }
    Bury();
    object_->Detach(this);
    World::Current().destroyed_.emplace_back(this);
}

void Component::Retire() {
    isDying_ = true;
    StopAllRoutines();
    CatchUp();
}

// Each stage makes up for those before it, for the sake of a component that joined a dying subtree at the last moment.

void Component::RunDestroyedStep() {
    Retire();
    if (std::exchange(isCreated_, false)) {
        RunStep(&Component::HandleDestroyed);
    }
}

void Component::Bury() {
    RunDestroyedStep();
    Expire();
}

std::size_t NextComponentClassNumber() {
    static std::size_t count = 0;
    return count++;
}

int& ComponentOffsets::Grow(std::size_t classNumber) {
    offsets_.resize(classNumber + 1, kUnknown);
    return offsets_.back();
}
