#pragma once

#include "platform/text/DistanceField.hpp"

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

/// One font file. Shapes and distance fields are made at a single size and scaled from there.
class Typeface {
public:
    static constexpr int kPixelsPerEm = 72;

    /// How far a distance field reaches past the glyph's edge, in pixels. It bounds the width of outlines.
    static constexpr int kFieldSpread = 14;

    /// In ems.
    struct Metrics {
        float linePitch = 1.2f;
        /// The height above the baseline that the eye takes for the middle of a line.
        float middle = 0.35f;
        /// Added to the thickness of every stem, so that the typefaces of a font look equally bold.
        float extraWeight = 0;
    };

    /// Throws when the file cannot be read.
    Typeface(const std::string& path, Metrics metrics);

    bool Has(char32_t character) const;
    const Metrics& GetMetrics() const { return metrics_; }
    DistanceField RenderField(unsigned glyph) const;
    FT_FaceRec_* Handle() const { return face_; }
    /// The face as the shaper sees it, kept for the typeface's life: preparing its tables costs far more than shaping
    /// a line.
    hb_font_t* Shaping() const { return shaping_.get(); }

private:
    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };

    struct FontCloser {
        void operator()(hb_font_t* font) const;
    };

    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
    FT_FaceRec_* face_ = nullptr;                     // Closed with its library.
    std::unique_ptr<hb_font_t, FontCloser> shaping_;  // Made from the face, and gone before it.
    Metrics metrics_;
};
