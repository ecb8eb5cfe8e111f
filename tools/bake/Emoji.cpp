/*
 * Replaces emoji elements in an SVG with images taken from the system's colour emoji font. The
 * text of an element is shaped into a glyph, the glyph's PNG is fetched and encoded as base64, and
 * the result is written into an image element as a data URI. The font is loaded on first use and
 * then shared by all calls.
 */
#include "Emoji.hpp"

#include "SvgTemplate.hpp"

#include <fmt/format.h>
#include <glib.h>
#include <hb-ot.h>
#include <memory>

namespace bake {

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

hb_font_t* EmojiFont() {
    // A local static is initialized once even if several threads arrive together. If loading
    // throws, the next call tries again.
    static const Owned<hb_font_t> font = [] {
        const Owned<hb_blob_t> file(hb_blob_create_from_file(kEmojiFont), hb_blob_destroy);
        const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
        if (!hb_ot_color_has_png(face.get())) {
            throw Error(fmt::format("cannot read {} (package fonts-noto-color-emoji)", kEmojiFont));
        }
        // The font holds its own reference to the face, and the face to the file, so both local
        // owners can let go.
        return Owned<hb_font_t>(hb_font_create(face.get()), hb_font_destroy);
    }();
    return font.get();
}

/// The font keeps a PNG for each glyph. Shaping finds the one glyph of a joined sequence.
std::string Base64Png(std::string_view emoji) {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
    // Shaping needs a direction and script, which are guessed from the text.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(EmojiFont(), buffer.get(), nullptr, 0);
    unsigned glyphCount = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &glyphCount);
    // After shaping, codepoint holds a glyph index, not a character. Only the first glyph is used,
    // and an empty result falls back to glyph 0.
    const Owned<hb_blob_t> png(hb_ot_color_glyph_reference_png(EmojiFont(), glyphCount > 0 ? glyphs->codepoint : 0),
                               hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (size == 0) {
        throw Error(fmt::format("the emoji font has no \"{}\"", emoji));
    }
    const std::unique_ptr<gchar, decltype(&g_free)> text(g_base64_encode(reinterpret_cast<const guchar*>(bytes), size),
                                                         g_free);
    return text.get();
}

}  // namespace

std::string EmbedEmoji(std::string_view svg) {
    return ReplaceBetween(svg, "<emoji", "</emoji>", [](std::string_view inner) {
        const size_t tagEnd = inner.find('>');
        // The default of 128 fills the 128 by 128 document built for a line of the emoji list.
        const std::string size = Attribute(fmt::format("<emoji{}", inner), "emoji", "size", "128");
        // The glyphs have blank side margins, which the slice trims off.
        return fmt::format(
            R"(<image{0} width="{1}" height="{1}" preserveAspectRatio="xMidYMid slice" href="data:image/png;base64,{2}"/>)",
            inner.substr(0, tagEnd), size, Base64Png(Trim(inner.substr(tagEnd + 1))));
    });
}

}  // namespace bake
