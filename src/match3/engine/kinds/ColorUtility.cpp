/*
 * Answers questions about colour masks by bit arithmetic. Counting and indexing go through
 * ColorBits, which keeps the five known bits, so stray higher bits change nothing there. The lists
 * come out in bit order because they are built by walking the indices from 0 to 4.
 */
#include "match3/engine/kinds/ColorUtility.hpp"

#include <algorithm>
#include <bit>

namespace Match3::ColorUtility {
namespace {

unsigned ColorBits(ColorMask mask) {
    return static_cast<unsigned>(mask & kAllColors);
}

}  // namespace

int GetColorIndex(ColorMask color) {
    // GREEN is 4: one bit set with two zeros below it, so its index is 2. RED | GREEN counts two
    // and gives -1.
    return GetColorCount(color) == 1 ? std::countr_zero(ColorBits(color)) : -1;
}

std::string_view GetColorName(ColorMask color) {
    // An index of -1 turns into the largest size_t, so at() throws std::out_of_range for an empty
    // or mixed mask.
    return kColorNames.at(static_cast<size_t>(GetColorIndex(color)));
}

int GetColorCount(ColorMask colorMask) {
    return std::popcount(ColorBits(colorMask));
}

ColorMask GetFirstColor(ColorMask colorMask) {
    // Tested before masking: -1 cut down to the five colours would be 31 and come back as red.
    if (colorMask < 0) {
        return colorMask;
    }
    const unsigned bits = ColorBits(colorMask);
    return bits == 0 ? RED : GetColor(std::countr_zero(bits));
}

std::vector<ColorMask> GetColors(ColorMask colorMask) {
    std::vector<ColorMask> colors;
    for (int index = 0; index < kColorCount; ++index) {
        if ((colorMask & GetColor(index)) != 0) {
            colors.push_back(GetColor(index));
        }
    }
    return colors;
}

std::vector<ColorMask> GetColorsExcept(const std::vector<ColorMask>& disallowedColors) {
    auto colors = GetColors(kAllColors);
    std::erase_if(colors, [&](ColorMask color) { return std::ranges::count(disallowedColors, color) > 0; });
    return colors;
}

}  // namespace Match3::ColorUtility
