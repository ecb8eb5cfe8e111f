/*
 * Opens a font file with FreeType, shares the face with HarfBuzz for shaping, and turns single
 * glyphs into distance fields. For a field, the glyph is loaded into the face's one slot, its
 * outline is flattened into straight edges, and these are measured. Since that slot is overwritten
 * by each load, even the const rendering must not run on two threads at once for the same
 * typeface.
 */
#include "platform/text/Typeface.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ft.h>
#include <stdexcept>
#include <utility>

namespace {

constexpr float kSubpixels = 64;

/// How far, in pixels, a straight edge may stray from the curve that it stands for.
constexpr float kFlatness = 0.04f;

/// Turns a glyph's outline into straight edges.
class Tracer {
public:
    static std::vector<DistanceField::Edge> Trace(FT_Outline& outline) {
        static constexpr FT_Outline_Funcs kSteps{
            .move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
        Tracer tracer;
        FT_Outline_Decompose(&outline, &kSteps, &tracer);
        return std::move(tracer.edges_);
    }

private:
    static Vector2 Point(const FT_Vector* point) { return Vector2(point->x, point->y) / kSubpixels; }

    // Starts a contour without adding an edge; FreeType itself closes each contour with a last
    // line or curve.
    static int Move(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->pen_ = Point(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->LineTo(Point(to));
        return 0;
    }

    // A quadratic curve is exactly a cubic one whose handles lie two thirds of the way from each
    // end to the control point: ends 0 and 6 with control 3 give 2 and 4.
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        const auto handleOf = [&](Vector2 end) { return Math::Lerp(end, Point(control), 2.0f / 3); };
        tracer.CurveTo(handleOf(tracer.pen_), handleOf(Point(to)), Point(to));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->CurveTo(Point(first), Point(second), Point(to));
        return 0;
    }

    void LineTo(Vector2 to) { edges_.push_back({std::exchange(pen_, to), to}); }

    // The error of a chord falls with the square of the number of pieces, hence the root. A bend
    // of 3 gives sqrt(56.25) = 7.5, so 8 pieces; a bend of 0 gives a single line.
    void CurveTo(Vector2 first, Vector2 second, Vector2 to) {
        const Vector2 from = pen_;
        const float bend = std::max(glm::length(from - 2.0f * first + second), glm::length(first - 2.0f * second + to));
        const int pieces = Math::CeilToInt(std::sqrt(0.75f * bend / kFlatness));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float u = 1 - t;
            LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
        }
        LineTo(to);
    }

    std::vector<DistanceField::Edge> edges_;
    Vector2 pen_;
};

}  // namespace

void Typeface::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Typeface::FontCloser::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

Typeface::Typeface(const std::string& path, Metrics metrics) : metrics_(metrics) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
        throw std::runtime_error("Cannot read the font " + path);
    }
    // Must come before the shaping font is made, which takes its scale from the face's current
    // size.
    FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm);
    shaping_.reset(hb_ft_font_create_referenced(face_));
    hb_ft_font_set_load_flags(shaping_.get(), FT_LOAD_NO_HINTING);
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

DistanceField Typeface::RenderField(unsigned glyph) const {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Both edges of a stem move outwards, so each gets half: an extra weight of 0.02 ems makes
    // 0.72 pixels.
    const float growth = metrics_.extraWeight / 2 * kPixelsPerEm;
    return DistanceField::Of(Tracer::Trace(face_->glyph->outline), kFieldSpread, growth);
}
