#pragma once

#include "platform/core/Event.hpp"

#include <fmt/core.h>
#include <stdexcept>
#include <string>
#include <vector>

/// Abandons the current step, routine or input handler. The runtime counts the failure and play goes on.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The tally of things that should never happen: escaped exceptions, and missing sprites, terms, clips or assets.
/// Players never see them; tests and playtest fail on any that they did not expect.
namespace Failures {

/// Raised with the message of each failure, for crash reporting.
inline StaticEvent<const std::string&> Reported;

/// Logs and counts a failure without interrupting the caller.
void Report(const std::string& message);

/// How many there have been since the last `Take`.
int Count();

/// Hands over the messages (only the first hundred are kept) and starts the tally anew.
std::vector<std::string> Take();

/// Runs `work`, and reports what it throws as a failure in the place that `where()` names.
template <class Work, class Where>
void Guard(Work&& work, Where&& where) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(std::string(where()) + ": " + error.what());
    }
}

}  // namespace Failures
