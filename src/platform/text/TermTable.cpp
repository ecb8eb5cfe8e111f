/*
 * Parses a language's terms line by line, reporting a bad line and carrying on with the rest.
 */
#include "platform/text/TermTable.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Strings.hpp"

TermTable ParseTerms(std::string_view content, std::string_view source) {
    TermTable table;
    int lineNumber = 0;
    for (const std::string& rawLine : Strings::Split(content, '\n')) {
        // Counted before lines are skipped, so that reports give the position in the source.
        ++lineNumber;
        const std::string_view line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Only the first sign divides: "a = b=c" gives the term "a" and the text "b=c".
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            Failures::Report(fmt::format("{}:{}: expected \"term = text\"", source, lineNumber));
            continue;
        }
        const std::string_view term = Strings::Trim(line.substr(0, equals));
        const std::string text = Strings::Replace(Strings::Trim(line.substr(equals + 1)), "\\n", "\n");
        // `emplace` does not overwrite, so the first of two equal terms wins.
        if (!table.emplace(term, text).second) {
            Failures::Report(fmt::format("{}:{}: the term \"{}\" is there twice", source, lineNumber, term));
        }
    }
    return table;
}
