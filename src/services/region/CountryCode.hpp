#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

/// Whether a text is a country's code as the location services give it: two letters. Anything else names no country,
/// and is not kept.
inline bool IsCountryCode(std::string_view code) {
    constexpr std::size_t kLetters = 2;
    const auto isLetter = [](char letter) {
        return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    };
    return code.size() == kLetters && std::ranges::all_of(code, isLetter);
}
