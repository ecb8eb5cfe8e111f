#include "platform/text/Typeface.hpp"

#include <algorithm>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <stdexcept>

namespace {

constexpr float kSubpixels = 64;

}  // namespace

void Typeface::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Typeface::Typeface(const std::string& path, Metrics metrics) : metrics_(metrics) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
        throw std::runtime_error("Cannot read the font " + path);
    }
    const FT_Int spread = kFieldSpread;
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm);
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

Typeface::DistanceField Typeface::RenderField(unsigned glyph) const {
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || slot->outline.n_points == 0) {
        return {};
    }
    const auto weight = static_cast<FT_Pos>(metrics_.extraWeight * kPixelsPerEm * kSubpixels);
    FT_Outline_Embolden(&slot->outline, weight);
    FT_Outline_Translate(&slot->outline, -weight / 2, -weight / 2);

    // Going through a bitmap is much faster than measuring the outline, and copes with overlapping contours.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field{
        slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, field.width, std::back_inserter(field.pixels));
    }
    return field;
}
