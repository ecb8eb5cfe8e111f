/*
 * Converts between UTF-8 and single characters, sorts characters by what layout needs to know of
 * them, and swaps in Persian digits. Decoding takes at least one byte at each step, so it ends on
 * malformed input too. Reading directions come from FriBidi's tables.
 */
#include "platform/text/Unicode.hpp"

#include <algorithm>
#include <bit>
#include <fribidi.h>

namespace Unicode {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kPersianZero = U'\u06F0';
constexpr char32_t kPersianPercent = U'\u066A';

/// A single letter is a sign or a unit ("x3", "1.2K"), not a word.
constexpr int kLettersOfLatinWord = 2;

bool IsAsciiLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

// The leading ones of the first byte give the length: 0xC3 has two. Zero marks a byte that cannot
// start a character.
int SequenceLength(unsigned char lead) {
    const int ones = std::countl_one(lead);
    if (ones == 0) {
        return 1;
    }
    return ones >= 2 && ones <= 4 ? ones : 0;
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Removes one character from the front. Typed and downloaded text ends up here, so nothing is taken on trust.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = SequenceLength(lead);
    utf8.remove_prefix(1);
    if (length <= 1) {
        return length == 1 ? lead : kReplacement;
    }
    // Keeps only the payload bits of the lead. For 0xC3 0xA9 that is 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place to be read as a new start, so 0xC3 followed by "A"
        // gives U+FFFD and then "A".
        if (utf8.empty() || !IsContinuation(utf8.front())) {
            return kReplacement;
        }
        character = character << 6 | (static_cast<unsigned char>(utf8.front()) & 0x3Fu);
        utf8.remove_prefix(1);
    }
    // Four bytes can hold values up to 0x1FFFFF, beyond the last character.
    return character <= kLastCharacter ? character : kReplacement;
}

char32_t ToPersianNumeral(char32_t character) {
    if (character >= U'0' && character <= U'9') {
        return kPersianZero + (character - U'0');
    }
    return character == U'%' ? kPersianPercent : character;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        text += TakeCharacter(utf8);
    }
    return text;
}

std::string Encode(std::u32string_view text) {
    std::string utf8;
    for (const FriBidiChar character : text) {
        char bytes[5];
        const auto length = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, &character, 1, bytes);
        utf8.append(bytes, static_cast<size_t>(length));
    }
    return utf8;
}

bool IsRightToLeftLetter(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    // Hebrew letters have the first type, Arabic and Persian ones the second. Digits have types of
    // their own and count as neither direction.
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

bool IsLeftToRightLetter(char32_t character) {
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_LTR;
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u200B';
}

bool IsFormatControl(char32_t character) {
    return (character >= U'\u200B' && character <= U'\u200F') || (character >= U'\u202A' && character <= U'\u202E') ||
           (character >= U'\u2066' && character <= U'\u2069');
}

// Decides word by word: "x3" has one Latin letter and its digit changes, "user12" has four and
// stays. Each character is replaced by exactly one, so positions in the text still hold. Spaces at
// the front make an empty first word, which does no harm.
void UsePersianDigits(std::u32string& text) {
    const auto endsWord = [](char32_t character) { return IsBreakingSpace(character) || character == U'\n'; };
    for (auto word = text.begin(); word != text.end();) {
        const auto end = std::find_if(word, text.end(), endsWord);
        if (std::count_if(word, end, IsAsciiLetter) < kLettersOfLatinWord) {
            std::transform(word, end, word, ToPersianNumeral);
        }
        word = std::find_if_not(end, text.end(), endsWord);
    }
}

}  // namespace Unicode
