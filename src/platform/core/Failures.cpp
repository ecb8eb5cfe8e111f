#include "platform/core/Failures.hpp"

#include "platform/core/Log.hpp"

#include <utility>

namespace Failures {
namespace {

constexpr std::size_t kMostMessagesKept = 100;

// The tally outlives a run, so that failures while quitting are still seen.
int count = 0;
std::vector<std::string> messages;

/// A listener that fails in its turn is counted too, but is not told of that.
void TellListeners(const std::string& message) {
    static bool isTelling = false;
    if (!std::exchange(isTelling, true)) {
        Guard([&] { Reported.Raise(message); }, [] { return "Reporting a failure"; });
        isTelling = false;
    }
}

}  // namespace

void Report(const std::string& message) {
    ++count;
    if (messages.size() < kMostMessagesKept) {
        messages.push_back(message);
    }
    Log::Write(LogLevel::Exception, message);
    TellListeners(message);
}

int Count() {
    return count;
}

std::vector<std::string> Take() {
    count = 0;
    return std::exchange(messages, {});
}

}  // namespace Failures
