/*
 * Keeps the current run's filter level and sink, and passes each line at or above that level to
 * the sink, or to standard error while no sink is set.
 */
#include "platform/core/Log.hpp"

#include "platform/core/RunState.hpp"

#include <array>

namespace Log {
namespace {

// Indexed by the numeric value of a `LogLevel`, so the order must match that enumeration.
constexpr std::array kLevelNames = {"info", "warning", "assertion", "error", "exception"};

RunState<LogLevel> filter{LogLevel::Exception};
RunState<Sink> currentSink;

}  // namespace

LogLevel Filter() {
    return *filter;
}

void SetFilter(LogLevel level) {
    *filter = level;
}

void SetSink(Sink sink) {
    *currentSink = std::move(sink);
}

void Write(LogLevel level, std::string_view line) {
    if (!IsOn(level)) {
        return;
    }
    if (*currentSink) {
        (*currentSink)(level, line);
    } else {
        fmt::print(stderr, "[{}] {}\n", kLevelNames[static_cast<std::size_t>(level)], line);
    }
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    if (IsOn(level)) {
        Write(level, fmt::vformat(format, arguments));
    }
}

}  // namespace Log
