#pragma once

#include "platform/core/Math.hpp"

#include <string_view>
#include <vector>

class Font;
class Typeface;

/// Lengths are in ems.
struct ShapedGlyph {
    const Typeface* typeface = nullptr;
    unsigned index = 0;
    /// The character it draws (the first, for a ligature).
    int character = 0;
    float advance = 0;
    Vector2 offset{0};
};

/// Joins letters and resolves mixed directions in one line given in logical order. The glyphs run from left to right.
/// This is the only place where text is ever reordered. The glyphs last until a later call shapes a line never seen.
const std::vector<ShapedGlyph>& ShapeLine(const Font& font, std::u32string_view line, bool rightToLeft);
