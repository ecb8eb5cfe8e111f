#pragma once

#include "platform/core/Color.hpp"

#include <optional>
#include <string>
#include <vector>

/// A text with its `<color=#RRGGBB>` ... `</color>` tags taken out. Anything else in angle brackets is plain text.
struct MarkedText {
    std::u32string characters;
    /// One for each character; none outside the tags.
    std::vector<std::optional<Color>> colors;

    static MarkedText Parse(std::string_view utf8);
};
