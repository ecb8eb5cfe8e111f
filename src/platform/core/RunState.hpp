#pragma once

#include <functional>
#include <memory>
#include <utility>

/// Something with static storage that goes back to its first state when a run ends.
class RunScoped {
public:
    RunScoped(const RunScoped&) = delete;
    RunScoped& operator=(const RunScoped&) = delete;

    static void ResetAll() {
        for (RunScoped* state = first_; state; state = state->next_) {
            state->ResetForNewRun();
        }
    }

protected:
    RunScoped() : next_(std::exchange(first_, this)) {}
    ~RunScoped() = default;

private:
    virtual void ResetForNewRun() = 0;

    static inline RunScoped* first_ = nullptr;
    RunScoped* next_;
};

/// Class-wide state. Every mutable static is declared through this, so that a test can restart the game in one process.
/// (A static `Ref` needs no wrapper: its target dies with the run. A static event is a `StaticEvent`.)
///
///     static inline RunState<int> flightsUnderWay;
///     static inline RunState<bool> isFirstVisit{true};
///     ++*flightsUnderWay;
template <class T>
class RunState final : RunScoped {
public:
    RunState() : value_() {}
    explicit RunState(T initial) : value_(initial), restore_([initial](T& value) { value = initial; }) {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void ResetForNewRun() override {
        std::destroy_at(&value_);
        std::construct_at(&value_);
        if (restore_) {
            restore_(value_);
        }
    }

    T value_;
    std::function<void(T&)> restore_;
};
