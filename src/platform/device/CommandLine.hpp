#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The program was called wrongly. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program's arguments. Take each option that the program knows, then call `Finish` to refuse whatever is left.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : words_(arguments + 1, arguments + count) {}

    bool TakeFlag(std::string_view name);
    /// The word after the option, as in `--seed 7`. An empty word is no value.
    std::optional<std::string> TakeValue(std::string_view name);
    int TakeInt(std::string_view name, int fallback);
    /// The first word, unless it is an option. Fails with "Missing `what`" when there is none.
    std::string TakeWord(std::string_view what);
    void Finish() const;

private:
    std::vector<std::string> words_;
};
