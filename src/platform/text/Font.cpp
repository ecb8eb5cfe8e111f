/*
 * Keeps typefaces in the order they were added and searches them in that order, so an earlier one
 * wins any character that several have.
 */
#include "platform/text/Font.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Paths.hpp"

Font& Font::Default() {
    return Assets::Define<Font>("DefaultFont", [](Font& font) {
        font.AddTypeface("Quicksand-Bold.ttf", {.linePitch = 1.2f, .middle = 0.34f, .extraWeight = 0.026f});
        font.AddTypeface("NotoSansArabicUI-Bold.ttf", {.linePitch = 1.45f, .middle = 0.31f, .extraWeight = 0.008f});
    });
}

void Font::AddTypeface(std::string_view file, Typeface::Metrics metrics) {
    // A list never moves its elements, so references from TypefaceFor, and the addresses that
    // GlyphAtlas uses as keys, outlive later additions.
    typefaces_.emplace_back(Paths::Baked(fmt::format("fonts/{}", file)), metrics);
}

const Typeface& Font::TypefaceFor(char32_t character) const {
    if (typefaces_.empty()) {
        Fail("The font \"{}\" has no typeface", Name());
    }
    const auto found = std::ranges::find_if(typefaces_, [=](const Typeface& face) { return face.Has(character); });
    return found != typefaces_.end() ? *found : typefaces_.front();
}
