/*
 * Keeps an image in memory and lets cairo draw on it without a copy. A Painter wraps the Bitmap's
 * own pixel vector as a surface, so what is drawn through its context lands in that vector. One
 * bitmap is painted onto another by wrapping both.
 */
#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bake {

/// Premultiplied pixels as cairo keeps them: one 0xAARRGGBB word each, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    // The new words are zero, which is fully transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns * rows)) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    std::string_view Bytes() const {
        return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t)};
    }
};

/// Draws straight into a bitmap, which must outlive it.
class Painter {
public:
    explicit Painter(Bitmap& target)
        : surface_(
              cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, target.width, target.height, target.width * 4),
              cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_t* Context() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }

    // Taken by value because Painter needs a mutable bitmap; a caller that is done with its own
    // can move it in.
    void Draw(Bitmap picture, double x, double y, double scale) const {
        const Painter source(picture);
        cairo_save(Context());
        cairo_translate(Context(), x, y);
        cairo_scale(Context(), scale, scale);
        cairo_set_source_surface(Context(), source.Surface(), 0, 0);
        cairo_paint(Context());
        // Also drops the source surface, which must not stay set once the picture's pixels are
        // gone.
        cairo_restore(Context());
    }

private:
    // Declared before the context, which is made from it and has to be destroyed first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
