/*
 * Trims, cuts, replaces and parses text. Words relies on Trim to find where each run begins, and
 * the three number parsers share one template. Trim alone returns a view into the caller's
 * characters, so its result must not outlive them.
 */
#include "platform/core/Strings.hpp"

#include <algorithm>
#include <charconv>

namespace Strings {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing `stop` with `end` refuses leftovers: "12px" yields 12 but stops at the p, so
    // nothing is returned. Leading blanks and a leading plus fail as well.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts too: "a,,b" gives three pieces, and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text)) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
        // Trim leaves a non-blank character in front, so the word is never empty and the loop
        // always advances.
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace Strings
