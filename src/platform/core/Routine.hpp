#pragma once

#include "platform/core/Ref.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

// Routines are coroutines that wait across frames:
//
//     Routine Lamp::Flicker(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await Seconds(0.1f);
//         }
//         co_await FadeOut();                            // a nested routine
//         co_await Until([this] { return isDark; });
//     }
//
//     RoutineHandle flicker = StartRoutine(Flicker(3));  // runs to its first wait inside this call
//
// A routine that is stopped is abandoned at its wait: the destructors of its locals run (see `ScopeExit`). One that is
// stopped while it is running goes on to its next wait first. Take arguments by value, and never write a coroutine as a
// capturing lambda: the captures die with the lambda, long before the routine does.

struct RoutineState;

/// A routine that has not started yet. Start it on a component, or `co_await` it inside another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return !frame_; }
    std::coroutine_handle<> await_suspend(Frame caller) noexcept;
    void await_resume() const;

private:
    friend struct RoutineState;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// The moments of a frame at which routines go on.
enum class ResumeAt : std::uint8_t { Frame, FixedStep, EndOfFrame };

/// The base of everything that a routine can wait for. It is asked once a frame, from the next frame on.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    virtual bool IsOver() { return true; }

protected:
    explicit Wait(ResumeAt moment = ResumeAt::Frame) : moment_(moment) {}
    ~Wait() = default;

private:
    ResumeAt moment_;
};

struct NextFrame final : Wait {
    NextFrame() = default;
};

struct NextFixedStep final : Wait {
    NextFixedStep() : Wait(ResumeAt::FixedStep) {}
};

/// Goes on after this frame's late step.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(ResumeAt::EndOfFrame) {}
};

/// Waits in game time, and for at least one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

/// Waits in real time, also while the game is paused, and for at least one frame.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

/// Waits until a condition holds; not at all when it holds already.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return static_cast<bool>(condition_()); }

private:
    Condition condition_;
};

/// Waits for as long as a condition holds.
template <class Condition>
auto While(Condition condition) {
    return Until([condition = std::move(condition)]() mutable { return !condition(); });
}

/// A started routine: stop it, ask about it, or `co_await` its end. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    /// Whether it has neither ended nor been stopped.
    bool IsRunning() const;
    /// Whether this handle was given a routine, even one that is over by now.
    bool IsSet() const { return state_ != nullptr; }
    /// Harmless when there is nothing to stop. The handle stays set.
    void Stop() const;
    /// Forgets the routine without stopping it.
    void Reset() { state_.reset(); }

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineState> state_;
};
