/*
 * Splits tagged UTF-8 into bare characters and a parallel list of colours. A stack of open tags
 * lets an inner colour end and the outer one resume.
 */
#include "platform/text/MarkedText.hpp"

#include "platform/text/Unicode.hpp"

#include <charconv>

namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kHexDigits = 6;
// 8 characters of opening, 6 digits and the closing bracket: 15.
constexpr std::size_t kOpeningLength = kOpening.size() + kHexDigits + 1;

std::optional<Color> ReadOpeningTag(std::string_view text) {
    if (!text.starts_with(kOpening) || text.size() < kOpeningLength || text[kOpeningLength - 1] != '>') {
        return std::nullopt;
    }
    const char* digits = text.data() + kOpening.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not hexadecimal, so "12G456" ends after two
    // digits and is no tag.
    const bool isHex = std::from_chars(digits, digits + kHexDigits, rgb, 16).ptr == digits + kHexDigits;
    return isHex ? std::optional(Color::Hex(rgb)) : std::nullopt;
}

}  // namespace

MarkedText MarkedText::Parse(std::string_view utf8) {
    MarkedText marked;
    std::vector<Color> open;
    while (!utf8.empty()) {
        if (const std::optional<Color> color = ReadOpeningTag(utf8)) {
            open.push_back(*color);
            utf8.remove_prefix(kOpeningLength);
        } else if (!open.empty() && utf8.starts_with(kClosing)) {
            open.pop_back();
            utf8.remove_prefix(kClosing.size());
        } else {
            // The search starts at 1 so that a "<" that begins no tag is consumed as text: "a<b"
            // gives "a", then "<b".
            const std::string_view run = utf8.substr(0, utf8.find('<', 1));
            marked.characters += Unicode::Decode(run);
            marked.colors.resize(marked.characters.size(), open.empty() ? std::nullopt : std::optional(open.back()));
            utf8.remove_prefix(run.size());
        }
    }
    return marked;
}
