#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"

class Font;

/// What is drawn around and over the letters. Lengths are shares of the font size, so they shrink with the text.
struct TextEffects {
    /// Clear for none.
    Color outline = Color::Clear();
    /// At most about 0.16.
    float outlineWidth = 0.09f;

    /// Clear for none. The shadow is that of the outlined letters.
    Color shadow = Color::Clear();
    Vector2 shadowOffset{0, -0.07f};
    float shadowSoftness = 0;

    /// Multiplies the colour towards the foot of each line, for a gradient.
    Color footTint = Color::White();

    bool operator==(const TextEffects&) const = default;
};

/// A named way for text to look, which a localised text can choose by its secondary term.
class TextLook : public Asset {
public:
    /// None leaves the text's font as it is.
    Ref<Font> font;
    TextEffects effects;
};
