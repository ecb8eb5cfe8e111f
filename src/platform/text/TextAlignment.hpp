#pragma once

#include <cstdint>

/// Left and Right are fixed sides; Start and End follow the direction in which the text reads.
enum class TextAlignment : std::uint8_t { Left, Center, Right, Start, End };

enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// Swaps Left and Right.
constexpr TextAlignment Mirrored(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TextAlignment::Right;
        case TextAlignment::Right:
            return TextAlignment::Left;
        default:
            return alignment;
    }
}
