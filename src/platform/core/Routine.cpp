/*
 * Carries coroutines across frames. Adopt lists a routine and Begin runs it to its first wait,
 * which writes itself, the suspended frame and its moment into the shared RoutineState. Resume
 * later asks that wait and goes on from that frame. Nested routines hand control to each other
 * directly, and errors pass up the same chain to the outermost, where Advance runs them under
 * Failures::Guard.
 */
#include "platform/core/Routine.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/RoutineScheduler.hpp"
#include "platform/core/RunState.hpp"
#include "platform/core/Time.hpp"

#include <vector>

/// One started routine with the chain of routines nested in it.
struct RoutineState {
    RoutineState(Routine routine, const RoutineHost& host) : root(std::move(routine)), host(host) {
        innermost = root.frame_;
        isOver = !innermost;
        if (innermost) {
            innermost.promise().state = this;
        }
    }

    /// Goes on to the next wait, if the present one is over.
    void Advance() {
        if (isOver) {
            return;
        }
        isExecuting = true;
        Failures::Guard([this] { ResumeIfDue(); }, [this] { return host ? host->Describe() : "A routine"; });
        isExecuting = false;
        // A stop from within the routine only set the flag, as a running coroutine must not be
        // destroyed; now it is suspended and its frame can go.
        if (isOver) {
            Stop();
        }
    }

    void Stop() {
        isOver = true;
        if (!isExecuting) {
            // Moved out first: the destructors of its locals may well stop this routine again.
            const Routine abandoned = std::move(root);
        }
    }

    Routine root;
    Ref<const RoutineHost> host;
    Routine::Frame innermost;
    Wait* wait = nullptr;
    ResumeAt moment = ResumeAt::Frame;
    std::int64_t waitingSinceFrame = 0;
    bool isExecuting = false;
    bool isOver = false;

private:
    void ResumeIfDue() {
        try {
            // The wait is asked before the flag is read, because its condition may itself stop
            // this routine.
            if (wait && (!wait->IsOver() || isOver)) {
                return;
            }
        } catch (...) {
            // A condition that throws ends the routine, or it would be asked again at the next
            // pass.
            isOver = true;
            throw;
        }
        innermost.resume();
        if (root.frame_.done()) {
            isOver = true;
            // Nothing awaits the outermost routine, so its stored error is rethrown here.
            root.await_resume();
        }
    }
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    if (const Frame caller = frame.promise().caller) {
        return caller;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new frame is in place before the old one is destroyed at return, and a self-move keeps
    // its frame.
    const Routine old(std::exchange(frame_, std::exchange(other.frame_, {})));
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) noexcept {
    frame_.promise().caller = caller;
    // Shared down the chain, so that a wait in the nested routine reports to the same state.
    frame_.promise().state = caller.promise().state;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().error) {
        std::rethrow_exception(frame_.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.innermost = frame;
    state.wait = this;
    state.moment = moment_;
    state.waitingSinceFrame = Time::FrameCount();
}

namespace {

// Frame times are floats, so a whole number of frames can fall a hair short of the time that it stands for.
constexpr double kTimeTolerance = 1e-5;

RunState<std::vector<std::shared_ptr<RoutineState>>> started;

}  // namespace

Seconds::Seconds(float seconds) : end_(Time::PreciseNow() + seconds - kTimeTolerance) {}

bool Seconds::IsOver() {
    // As a negation, a NaN end time counts as over rather than waiting forever.
    return !(Time::PreciseNow() < end_);
}

RealSeconds::RealSeconds(float seconds) : end_(Time::PreciseRealNow() + seconds - kTimeTolerance) {}

bool RealSeconds::IsOver() {
    return !(Time::PreciseRealNow() < end_);
}

bool RoutineHandle::IsRunning() const {
    return state_ && !state_->isOver;
}

void RoutineHandle::Stop() const {
    // A copy, because this handle may be one of the routine's own locals.
    if (const auto state = state_) {
        state->Stop();
    }
}

namespace RoutineScheduler {

std::shared_ptr<RoutineState> Adopt(Routine routine, const RoutineHost& host) {
    return started->emplace_back(std::make_shared<RoutineState>(std::move(routine), host));
}

void Begin(const std::shared_ptr<RoutineState>& state) {
    state->Advance();
}

void Resume(ResumeAt moment) {
    const std::int64_t frame = Time::FrameCount();
    // Fixed up front: routines started during the pass are left for a later one, and indices stay
    // good when the vector grows.
    const std::size_t count = started->size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *(*started)[i];
        // A frame wait begun in frame 7 is first asked in frame 8; the other moments have no such
        // limit.
        if (state.moment == moment && (moment != ResumeAt::Frame || state.waitingSinceFrame < frame)) {
            state.Advance();
        }
    }
    std::erase_if(*started, [](const auto& state) { return state->isOver; });
}

}  // namespace RoutineScheduler
