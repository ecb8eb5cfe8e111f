#pragma once

#include "platform/scene/Assets.hpp"
#include "platform/text/Typeface.hpp"

#include <list>

/// Typefaces that fill each other's gaps: a character is drawn with the first one that has it.
class Font : public Asset {
public:
    /// Rounded bold Latin letters, and Persian ones to match.
    static Font& Default();

    /// `file` is in the `fonts` folder of the baked data.
    void AddTypeface(std::string_view file, Typeface::Metrics metrics);
    /// The first typeface when none has the character.
    const Typeface& TypefaceFor(char32_t character) const;

private:
    std::list<Typeface> typefaces_;
};
