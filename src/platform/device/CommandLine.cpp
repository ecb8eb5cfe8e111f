/*
 * Removes each recognised option from the list of words, so that what remains at the end is an
 * error. Take options before plain words: with "--seed 7 play", TakeWord fails until the seed is
 * gone.
 */
#include "platform/device/CommandLine.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>
#include <fmt/core.h>

bool CommandLine::TakeFlag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
    const auto option = std::ranges::find(words_, name);
    if (option == words_.end()) {
        return std::nullopt;
    }
    // Only a double dash marks the next word as an option, so "-5" still passes as a value.
    if (option + 1 == words_.end() || option[1].empty() || option[1].starts_with("--")) {
        throw UsageError(fmt::format("{} needs a value", name));
    }
    std::string value = option[1];
    // Only the first occurrence goes; a repeated option stays behind for Finish to refuse.
    words_.erase(option, option + 2);
    return value;
}

int CommandLine::TakeInt(std::string_view name, int fallback) {
    const auto value = TakeValue(name);
    const auto number = value ? Strings::ParseInt(*value) : fallback;
    // Without the option, `number` holds the fallback, so it is empty only when `value` is set and
    // can be quoted.
    if (!number) {
        throw UsageError(fmt::format("{} needs a whole number, not \"{}\"", name, *value));
    }
    return *number;
}

std::string CommandLine::TakeWord(std::string_view what) {
    if (words_.empty() || words_.front().starts_with('-')) {
        throw UsageError(fmt::format("Missing {}", what));
    }
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
}

void CommandLine::Finish() const {
    if (!words_.empty()) {
        throw UsageError(fmt::format("Unexpected argument \"{}\"", words_.front()));
    }
}
