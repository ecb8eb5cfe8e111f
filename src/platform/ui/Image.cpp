/*
 * Turns a sprite, or a plain colour, into quads for a draw list. `Draw` settles the picture's
 * bounds, remakes the kept quads only when the shape they came from has changed, cuts them if the
 * image is partly filled, and hands them over with their paint. The cut quads go through one
 * buffer that all images share and each fill overwrites, so two images must not be drawn at the
 * same time. `SpritePixelAt` goes the other way, from a point back to the sprite, through the same
 * bounds.
 */
#include "platform/ui/Image.hpp"

#include "platform/core/Cache.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteGeometry.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/QuadCutting.hpp"

namespace {

// Scratch space that every image shares, so that drawing does not allocate.
std::vector<Vertex> filledQuads;

// Made once and kept for the rest of the program, so the pointer that `Draw` puts in its paint
// stays valid and costs no allocation.
const MaterialProperties& GreyLook() {
    static const MaterialProperties look = [] {
        MaterialProperties properties;
        properties.SetFloat(Property::kGrey, 1);
        return properties;
    }();
    return look;
}

SpriteDrawMode DrawModeOf(ImageType type) {
    if (type == ImageType::Simple) {
        return SpriteDrawMode::Simple;
    }
    return type == ImageType::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Tiled;
}

void AppendPlainQuad(std::vector<Vertex>& quads, const Rectangle& bounds) {
    for (const Vector2& corner : {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight}) {
        // The second coordinate of `extra` runs downwards: the bottom left corner gets (0, 1) and
        // the top left (0, 0).
        quads.push_back({.position = Vector3(bounds.min + bounds.size * corner, 0), .extra = {corner.x, 1 - corner.y}});
    }
}

/// Keeps a sector of at most half a turn. Its ends count in turns from twelve o'clock; `side` is 1 for clockwise.
void KeepSector(std::span<const Vertex> wholeQuads, const Rectangle& bounds, float side, float from, float to) {
    // The direction in which the sector's edge sweeps at this angle. Each cut keeps the side that
    // its vector points to, so the sector lies onward of `from` and short of `to`. Clockwise from
    // 0 to 0.25, the vectors are (1, 0) and (0, 1), which keep the top right quarter.
    const auto onward = [side](float turns) {
        const float angle = turns * 2 * Math::kPi;
        return Vector2(side * std::cos(angle), -std::sin(angle));
    };
    AppendCutQuads(filledQuads, wholeQuads, {{bounds.Center(), onward(from)}, {bounds.Center(), -onward(to)}});
}

void KeepFilledPart(std::span<const Vertex> wholeQuads, const Rectangle& bounds, FillDirection direction,
                    float amount) {
    // With an amount of 0.25 and bounds from 0 to 100, the cut lies at 25 when filling from the
    // minimum and at 75 when filling from the maximum.
    const Vector2 fromMin = bounds.min + bounds.size * amount;
    const Vector2 fromMax = bounds.Max() - bounds.size * amount;
    // Cleared here and not in `KeepSector`, which may append twice for one fill.
    filledQuads.clear();
    switch (direction) {
        case FillDirection::LeftToRight:
            return AppendCutQuads(filledQuads, wholeQuads, {{fromMin, {-1, 0}}});
        case FillDirection::RightToLeft:
            return AppendCutQuads(filledQuads, wholeQuads, {{fromMax, {1, 0}}});
        case FillDirection::BottomToTop:
            return AppendCutQuads(filledQuads, wholeQuads, {{fromMin, {0, -1}}});
        case FillDirection::TopToBottom:
            return AppendCutQuads(filledQuads, wholeQuads, {{fromMax, {0, 1}}});
        case FillDirection::Clockwise:
        case FillDirection::CounterClockwise:
            const float side = direction == FillDirection::Clockwise ? 1.0f : -1.0f;
            KeepSector(wholeQuads, bounds, side, 0, std::min(amount, 0.5f));
            // Two cuts cannot keep more than half a turn, so 0.75 is made of the sectors 0 to 0.5
            // and 0.5 to 0.75.
            if (amount > 0.5f) {
                KeepSector(wholeQuads, bounds, side, 0.5f, amount);
            }
    }
}

/// The pixel that a sliced sprite shows at `offset` along one side of its rectangle.
float SlicedPixel(float offset, float length, float pixels, float firstBorder, float lastBorder, float pixelScale) {
    const float borders = firstBorder + lastBorder;
    // Borders that do not fit shrink together until they just fill the side: 10 and 10 pixels in a
    // length of 10 are drawn at a scale of 0.5. The middle then has no length, and the two border
    // cases take the offsets before the division below.
    const float scale = borders > 0 ? std::min(pixelScale, length / borders) : pixelScale;
    if (offset < firstBorder * scale) {
        return offset / scale;
    }
    if (offset >= length - lastBorder * scale) {
        return pixels - (length - offset) / scale;
    }
    // With a length of 100, 30 pixels, borders of 10 and a scale of 1, offset 50 gives 10 + 40 /
    // 80 * 10 = 15.
    return firstBorder + (offset - firstBorder * scale) / (length - borders * scale) * (pixels - borders);
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) {
        Rect().SetAnchor(Rect().AnchorMin()).SetSize(sprite->PixelSize());
    }
}

float Image::PreferredSize(Axis axis) {
    // Below zero leaves the size to other sources, as sliced and tiled sprites and plain
    // rectangles have no natural one.
    return sprite && type == ImageType::Simple ? sprite->PixelSize()[axis] : -1;
}

Rectangle Image::PictureBounds() const {
    const Rectangle& bounds = Rect().Bounds();
    if (!preserveAspect || !sprite || type != ImageType::Simple) {
        return bounds;
    }
    // A sprite of 50 by 50 in a rectangle of 200 by 100 could grow 4 or 2 times; the smaller
    // factor makes it 100 by 100. Starting at minus size times pivot keeps the pivot on the
    // object's origin.
    const Vector2 fit = bounds.size / sprite->PixelSize();
    const Vector2 size = sprite->PixelSize() * std::min(fit.x, fit.y);
    return {-size * Rect().Pivot(), size};
}

// `PresentLook` reads the sprite's edition, so the sprite is what the coming comparison would wait
// for.
void Image::PrefetchLook() const {
    if (const Sprite* picture = sprite.Get()) {
        Cache::FetchWhole(*picture);
    }
}

std::optional<Rectangle> Image::Extent() const {
    // A picture that keeps its shape shrinks towards the pivot, which may lie outside the rectangle.
    return BoundsWithOrigin();
}

Vector2 Image::SpritePixelAt(Vector2 localPoint) const {
    const Rectangle bounds = PictureBounds();
    const Vector2 offset = localPoint - bounds.min;
    const Vector2 pixels = sprite->PixelSize();
    if (type != ImageType::Sliced) {
        return offset * pixels / bounds.size;
    }
    const Sprite::Border& border = sprite->border;
    return {SlicedPixel(offset.x, bounds.size.x, pixels.x, border.left, border.right, pixelScale),
            SlicedPixel(offset.y, bounds.size.y, pixels.y, border.bottom, border.top, pixelScale)};
}

Image::Shape Image::CurrentShape(const Rectangle& bounds) const {
    Shape shape{.bounds = bounds};
    if (const Sprite* picture = sprite.Get()) {
        shape.cut = SpriteCut::Of(*picture, bounds, DrawModeOf(type), pixelScale);
    }
    return shape;
}

void Image::Draw(DrawList& list, const Matrix4& place, float opacity) {
    const Rectangle bounds = PictureBounds();
    // Also turns away NaN, and keeps empty bounds from the sprite geometry and the cuts below.
    if (!(fillAmount > 0 && bounds.size.x > 0 && bounds.size.y > 0)) {
        return;
    }
    if (!list.CanShow(bounds, place, color.a * opacity)) {
        return;
    }
    if (const Shape shape = CurrentShape(bounds); shapeMade_ != shape) {
        // Forgotten before the rebuild, so that if it is broken off by an exception, the next draw
        // starts again and does not take half-made quads for finished ones. The memo goes too, as
        // it was kept for the old quads.
        shapeMade_.reset();
        memo_.Forget();
        quads_.clear();
        if (sprite) {
            AppendSpriteQuads(quads_, *sprite, bounds, DrawModeOf(type), pixelScale);
        } else {
            AppendPlainQuad(quads_, bounds);
        }
        solidPart_ = sprite ? SolidPartOf(*sprite, bounds, DrawModeOf(type), pixelScale) : bounds;
        shapeMade_ = shape;
    }
    // The fill is not part of the shape, so animating it cuts the kept quads afresh without
    // remaking them.
    if (fillAmount < 1) {
        KeepFilledPart(quads_, bounds, fillDirection, fillAmount);
    }
    // The solid part was worked out for the whole picture and would reach into what a fill has cut
    // away, so a partial fill claims none.
    const Paint paint{.texture = sprite ? sprite->texture.Get() : nullptr,
                      .material = material.Get(),
                      .overrides = grey ? &GreyLook() : nullptr,
                      .tint = color.WithAlpha(color.a * opacity),
                      .solidPart = fillAmount < 1 ? Rectangle{} : solidPart_};
    if (fillAmount < 1) {
        // No memo here: these quads lie in the shared buffer and last only until the next fill.
        list.AddQuads(filledQuads, place, paint);
    } else {
        list.AddQuads(quads_, place, paint, &memo_);
    }
}
