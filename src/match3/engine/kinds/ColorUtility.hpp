#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Match3 {

/// Piece colours, one bit each. Several bits mean "any of these"; 0 and negative values leave the choice to the board.
using ColorMask = int;

namespace ColorUtility {

inline constexpr ColorMask NONE = 0;
inline constexpr ColorMask RED = 1;
inline constexpr ColorMask YELLOW = 2;
inline constexpr ColorMask GREEN = 4;
inline constexpr ColorMask BLUE = 8;
inline constexpr ColorMask PURPLE = 16;

inline constexpr int kColorCount = 5;
inline constexpr ColorMask kAllColors = RED | YELLOW | GREEN | BLUE | PURPLE;
/// As level files and sprites spell them, in the order of the bits.
inline constexpr std::array<std::string_view, kColorCount> kColorNames = {"red", "yellow", "green", "blue", "purple"};

/// The colour of a bit number; NONE for a negative one.
constexpr ColorMask GetColor(int colorIndex) {
    return colorIndex < 0 ? NONE : 1 << colorIndex;
}

/// The bit number of a mask that holds exactly one colour, else -1.
int GetColorIndex(ColorMask color);
/// Throws unless the mask holds exactly one colour.
std::string_view GetColorName(ColorMask color);
int GetColorCount(ColorMask colorMask);
/// The lowest colour of the mask, or red when it has none. A negative mask comes back unchanged.
ColorMask GetFirstColor(ColorMask colorMask);
/// The single colours of the mask, from red to purple.
std::vector<ColorMask> GetColors(ColorMask colorMask);
/// Every single colour that is not listed, from red to purple.
std::vector<ColorMask> GetColorsExcept(const std::vector<ColorMask>& disallowedColors);

}  // namespace ColorUtility
}  // namespace Match3
