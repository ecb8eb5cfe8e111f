#include "platform/core/Failures.hpp"

#include "platform/core/Log.hpp"

#include <utility>

namespace Failures {
namespace {

constexpr std::size_t kMostMessagesKept = 100;

// The tally outlives a run, so that failures while quitting are still seen.
int count = 0;
std::vector<std::string> messages;

}  // namespace

void Report(const std::string& message) {
    ++count;
    if (messages.size() < kMostMessagesKept) {
        messages.push_back(message);
    }
    Log::Write(LogLevel::Exception, message);
    Reported.Raise(message);
}

int Count() {
    return count;
}

std::vector<std::string> Take() {
    count = 0;
    return std::exchange(messages, {});
}

}  // namespace Failures
