/*
 * Fills a rectangle with a sprite by cutting its two sides separately and crossing the results:
 * every piece of the height is paired with every piece of the width, and each pair becomes one
 * quad. The opaque part is worked out from the same rectangle, draw mode and borders, without
 * looking at the quads. Both work in the units of the rectangle, with `unitsPerPixel` turning
 * border pixels into them.
 */
#include "platform/render/SpriteGeometry.hpp"

#include "platform/render/Sprite.hpp"

#include <algorithm>

namespace {

// However small the tile, a side is never cut into more pieces than this.
constexpr float kMaxTiles = 128;

/// A stretch of one side of the rectangle, and the stretch of the picture (from 0 to 1) that it shows.
struct Piece {
    float from;
    float to;
    float pictureFrom;
    float pictureTo;
};

/// One side of the rectangle, with the picture's length and borders along it in pixels.
struct Side {
    float start;
    float length;
    float pixels;
    float firstBorder;
    float lastBorder;
};

// Visits the pieces in order from the start of the side to its end. When sliced at one unit per
// pixel, a side of 100 units and a picture of 30 pixels with borders of 10 give 0 to 10, 10 to 90
// and 90 to 100, each showing a third of the picture.
template <class Visitor>
void Cut(const Side& side, SpriteDrawMode mode, float unitsPerPixel, Visitor visit) {
    const float end = side.start + side.length;
    if (mode == SpriteDrawMode::Simple || side.length <= 0) {
        visit(Piece{side.start, end, 0, 1});
        return;
    }
    const float borders = side.firstBorder + side.lastBorder;
    // Borders of 10 pixels each on a side of 10 units would need 20, so the scale falls from 1 to
    // 0.5. They then meet in the middle, and no middle piece is visited.
    const float borderScale = borders > 0 ? std::min(unitsPerPixel, side.length / borders) : 0;
    const Piece middle{side.start + side.firstBorder * borderScale, end - side.lastBorder * borderScale,
                       side.firstBorder / side.pixels, 1 - side.lastBorder / side.pixels};
    if (side.firstBorder > 0) {
        visit(Piece{side.start, middle.from, 0, middle.pictureFrom});
    }
    // The lower bound also keeps the tile above zero when the borders take up the whole picture,
    // since the tile is divided by below.
    const float tile = std::max((side.pixels - borders) * unitsPerPixel, side.length / kMaxTiles);
    if (mode == SpriteDrawMode::Tiled) {
        float from = middle.from;
        for (int count = 0; count <= kMaxTiles && from < middle.to; ++count) {
            // The last tile is cut short and shows as much less of the picture: tiles of 10 over
            // 25 units end with one of 5, which shows the first half of the middle.
            const float to = std::min(from + tile, middle.to);
            visit(Piece{from, to, middle.pictureFrom,
                        glm::mix(middle.pictureFrom, middle.pictureTo, (to - from) / tile)});
            from = to;
        }
    } else if (middle.from < middle.to) {
        visit(middle);
    }
    if (side.lastBorder > 0) {
        visit(Piece{middle.to, end, middle.pictureTo, 1});
    }
}

}  // namespace

void AppendSpriteQuads(std::vector<Vertex>& quads, const Sprite& sprite, const Rectangle& rect, SpriteDrawMode mode,
                       float unitsPerPixel) {
    const Rectangle uv = sprite.UvRect();
    const auto appendCorner = [&](float x, float y, float pictureX, float pictureY) {
        // Picture heights run upwards, while texture coordinates run down from the top left.
        const Vector2 fromTopLeft(pictureX, 1 - pictureY);
        quads.push_back({.position = {x, y, 0}, .uv = uv.min + uv.size * fromTopLeft, .extra = fromTopLeft});
    };
    const Side across{rect.min.x, rect.size.x, sprite.PixelSize().x, sprite.border.left, sprite.border.right};
    const Side up{rect.min.y, rect.size.y, sprite.PixelSize().y, sprite.border.bottom, sprite.border.top};
    Cut(up, mode, unitsPerPixel, [&](const Piece& row) {
        Cut(across, mode, unitsPerPixel, [&](const Piece& column) {
            appendCorner(column.from, row.from, column.pictureFrom, row.pictureFrom);
            appendCorner(column.from, row.to, column.pictureFrom, row.pictureTo);
            appendCorner(column.to, row.to, column.pictureTo, row.pictureTo);
            appendCorner(column.to, row.from, column.pictureTo, row.pictureFrom);
        });
    });
}

Rectangle SolidPartOf(const Sprite& sprite, const Rectangle& rect, SpriteDrawMode mode, float unitsPerPixel) {
    // Filtering smears the clear pixels this far, at the coarsest mipmap level.
    constexpr float kSmear = 6;
    if (!sprite.solidMargins) {
        return {};
    }
    const Vector2 stretch = rect.size / sprite.PixelSize();
    // How far the opaque part stays clear of one edge. When sliced, a margin of 2 inside a border
    // of 10 gives 8 times `unitsPerPixel`; a margin of 5 needs 11 pixels, more than the border,
    // and gives up the whole side. Where borders shrink for want of room, the inset is only larger
    // than it need be.
    const auto inUnits = [&](float margin, float border, int axis) {
        if (margin == 0) {
            return 0.0f;
        }
        if (mode == SpriteDrawMode::Simple) {
            return (margin + kSmear) * stretch[axis];
        }
        // Clear pixels beyond the border are stretched or repeated to who knows where.
        return margin + kSmear <= border ? (margin + kSmear) * unitsPerPixel : rect.size[axis];
    };
    const Sprite::Border& margins = *sprite.solidMargins;
    const Vector2 low(inUnits(margins.left, sprite.border.left, 0), inUnits(margins.bottom, sprite.border.bottom, 1));
    const Vector2 high(inUnits(margins.right, sprite.border.right, 0), inUnits(margins.top, sprite.border.top, 1));
    // An inset as long as the side leaves a size of zero, never a negative one.
    return {rect.min + low, glm::max(rect.size - low - high, 0.0f)};
}

SpriteCut SpriteCut::Of(const Sprite& sprite, const Rectangle& rect, SpriteDrawMode mode, float unitsPerPixel) {
    return {rect, sprite.UvRect(), sprite.textureRect, sprite.border, sprite.solidMargins, mode, unitsPerPixel};
}
