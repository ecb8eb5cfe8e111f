#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

enum class LogLevel { Information, Warning, Assertion, Error, Exception };

/// The application log. A line below the filter level is dropped before it is formatted, so chatty code is cheap.
/// A logged error is only a line; see `Failures` for what tests count.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// The least level that is written. A run starts with `Exception`.
LogLevel Filter();
void SetFilter(LogLevel level);

inline bool IsOn(LogLevel level = LogLevel::Information) {
    return level >= Filter();
}

/// Sends this run's lines elsewhere than to standard error.
void SetSink(Sink sink);

void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Information, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
