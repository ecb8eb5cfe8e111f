#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/render/Vertex.hpp"

#include <optional>
#include <vector>

/// How a sprite fills a rectangle.
enum class SpriteDrawMode {
    Simple,  ///< Stretched as a whole.
    Sliced,  ///< The borders keep their size; the rest is stretched.
    Tiled,   ///< The borders keep their size; the rest repeats from the bottom left.
};

/// Appends the quads that fill `rect` with a sprite, ready for `DrawList::AddQuads`. `unitsPerPixel` sizes borders and
/// tiles; borders shrink where there is no room for them.
void AppendSpriteQuads(std::vector<Vertex>& quads, const Sprite& sprite, const Rectangle& rect,
                       SpriteDrawMode mode = SpriteDrawMode::Simple, float unitsPerPixel = 1);

/// The part of `rect` that those quads cover with opaque pixels; of no size when none is known.
Rectangle SolidPartOf(const Sprite& sprite, const Rectangle& rect, SpriteDrawMode mode, float unitsPerPixel);

/// All that those two make their answers from, so that a drawer can tell when they would answer as before.
struct SpriteCut {
    Rectangle rect;
    Rectangle uv;
    Rectangle pixels;
    Sprite::Border border;
    std::optional<Sprite::Border> solidMargins;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    float unitsPerPixel = 1;

    static SpriteCut Of(const Sprite& sprite, const Rectangle& rect, SpriteDrawMode mode, float unitsPerPixel);
    bool operator==(const SpriteCut&) const = default;
};
