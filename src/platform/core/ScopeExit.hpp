#pragma once

#include "platform/core/Failures.hpp"

#include <utility>

/// Runs an action once when its scope ends, however it ends. In a routine that includes being stopped half way, which
/// makes this the place to lower a counter or release a reservation. What the action throws then is a counted
/// failure, for a destructor cannot pass it on.
///
///     ++*flights;
///     ScopeExit landed([] { --*flights; });
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function_(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        Failures::Guard([this] { RunNow(); }, [] { return "Leaving a scope"; });
    }

    /// Runs the action early; it will not run again.
    void RunNow() {
        if (std::exchange(isArmed_, false)) {
            function_();
        }
    }

    void Dismiss() { isArmed_ = false; }

private:
    Function function_;
    bool isArmed_ = true;
};
