#pragma once

#include "platform/core/Color.hpp"

#include <initializer_list>
#include <vector>

/// A colour that changes from time 0 to time 1, with separate keys for hue and opacity. It holds its ends, and is
/// opaque white where it has no keys.
///
///     Gradient embers{{0, yellow}, {0.6f, red}, {1, red.WithAlpha(0)}};
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };

    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    /// Each key gives both a colour key and an alpha key.
    Gradient(std::initializer_list<ColorKey> keys);

    /// White that stays opaque until `from` and is gone at the end.
    static Gradient FadeOut(float from = 0);
    /// White that appears until `shown`, and fades again after `fading`.
    static Gradient FadeInOut(float shown, float fading);

    std::vector<ColorKey> colorKeys;  ///< In order of time. Their alpha plays no part.
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
};
