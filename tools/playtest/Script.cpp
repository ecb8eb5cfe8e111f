/*
 * Runs a playtest script line by line: a line is cut into words, the first word picks a command
 * from the topics' tables, and that command runs on the session with the words after it. The
 * script's folder travels along with the words. Bad input surfaces as a PlaytestFailure, to which
 * RunScript adds the file, line number and text.
 */
#include "playtest/Script.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Strings.hpp"

#include <fmt/format.h>
#include <iomanip>
#include <sstream>

namespace {

struct Topic {
    std::string_view title;
    std::span<const Command> commands;
};

std::vector<Topic> Topics() {
    return {
        {"Waiting and repeating", FlowCommands()}, {"Touching", TouchCommands()},
        {"The puzzle board", BoardCommands()},     {"Looking", CheckCommands()},
        {"The device", DeviceCommands()},
    };
}

// A command's name is its usage up to the first space, or all of it where there is none. The
// reference points into the storage behind the span, not into the temporary list of topics, so
// that storage must outlive the call.
const Command& FindCommand(const std::string& name) {
    for (const Topic& topic : Topics()) {
        for (const Command& command : topic.commands) {
            if (command.usage.substr(0, command.usage.find(' ')) == name) {
                return command;
            }
        }
    }
    throw PlaytestFailure(fmt::format("there is no command \"{}\"", name));
}

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The `#` is looked for only where a word would begin: `tap "a b" # x` gives `tap` and `a b`,
    // while `a#b` stays whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

template <class Number>
Number Require(std::optional<Number> number, const std::string& word, const char* kind) {
    Expect(number.has_value(), fmt::format("\"{}\" is not {}", word, kind));
    return *number;
}

}  // namespace

Arguments::Arguments(std::vector<std::string> words, std::filesystem::path scriptFolder)
    : words_(std::move(words)), scriptFolder_(std::move(scriptFolder)) {}

const std::string& Arguments::Word(int index) const {
    Expect(index < Count(), "an argument is missing");
    return words_[index];
}

int Arguments::Int(int index) const {
    return Require(Strings::ParseInt(Word(index)), Word(index), "a whole number");
}

float Arguments::Number(int index) const {
    return Require(Strings::ParseFloat(Word(index)), Word(index), "a number");
}

TimeSpan Arguments::Duration(int index) const {
    static const std::map<char, double> kSecondsPerUnit = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& word = Word(index);
    // An empty word has no last character to read, so a space, which is no unit, stands in and the
    // check below fails. For "30m" the result is 30 * 60 = 1800 seconds.
    const auto unit = kSecondsPerUnit.find(word.empty() ? ' ' : word.back());
    const auto amount = Strings::ParseFloat(word.substr(0, word.size() - 1));
    Expect(amount && unit != kSecondsPerUnit.end(), fmt::format("\"{}\" is not a duration such as 30m", word));
    return TimeSpan::FromSeconds(*amount * unit->second);
}

std::string Arguments::Rest(int index) const {
    // Called only for its check, since From would quietly give an empty list.
    Word(index);
    return fmt::format("{}", fmt::join(From(index).words_, " "));
}

Arguments Arguments::From(int index) const {
    return {{words_.begin() + std::min(index, Count()), words_.end()}, scriptFolder_};
}

void RunCommand(Session& session, const Arguments& words) {
    const Command& command = FindCommand(words.Word(0));
    const bool takesRest = command.usage.find("...") != std::string_view::npos;
    // Both counts include the command's name, so a usage of two words admits one argument. Too few
    // are noticed only once the command asks for the one that is absent.
    Expect(takesRest || words.Count() <= Lists::Count(Strings::Words(command.usage)),
           fmt::format("too many arguments for: {}", command.usage));
    command.run(session, words.From(1));
}

void RunScript(Session& session, const std::filesystem::path& file) {
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(Paths::ReadFile(file), '\n')) {
        // Counted before anything can throw, and for blank and comment lines too, so that the
        // number matches the file.
        ++lineNumber;
        try {
            if (const Arguments words(WordsOf(line), file.parent_path()); words.Count() > 0) {
                RunCommand(session, words);
            }
        } catch (const std::exception& error) {
            throw PlaytestFailure(
                fmt::format("{}:{}: {}\n  {}", file.string(), lineNumber, Strings::Trim(line), error.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Topic& topic : Topics()) {
        text += fmt::format("\n{}:\n", topic.title);
        for (const Command& command : topic.commands) {
            text += fmt::format("  {:<36} {}\n", command.usage, command.summary);
        }
    }
    return text;
}

void Expect(bool condition, const std::string& message) {
    if (!condition) {
        throw PlaytestFailure(message);
    }
}
