#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteGeometry.hpp"
#include "platform/render/Vertex.hpp"
#include "platform/ui/Graphic.hpp"

#include <optional>
#include <vector>

enum class ImageType {
    Simple,
    /// The sprite's borders keep their size and its middle stretches.
    Sliced,
    /// The sprite repeats at its own size from the bottom left.
    Tiled,
};

/// From where an image that is not quite full is filled. The radial ones start at twelve o'clock.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A sprite on a canvas; without a sprite, a plain rectangle of its colour.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    /// Simple images only: the sprite keeps its shape and is fitted inside the rectangle.
    bool preserveAspect = false;
    /// The size of a sliced image's borders or of a tiled image's tiles, in canvas units per sprite pixel.
    float pixelScale = 1;
    /// The share of the picture that shows, from 0 to 1. Any type of image can be filled.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::LeftToRight;
    /// Drained of colour, as for something locked.
    bool grey = false;

    Image() = default;
    explicit Image(Ref<Sprite> shown, ImageType shownAs = ImageType::Simple) : sprite(shown), type(shownAs) {}

    /// Makes the rectangle one canvas unit per sprite pixel.
    void SetNativeSize();

    /// The sprite's pixel, counted from its bottom left, that is drawn at a point of the object's own space. It lies
    /// outside the sprite where the point lies outside the picture. Needs a sprite.
    Vector2 SpritePixelAt(Vector2 localPoint) const;

    void Draw(DrawList& list, const Matrix4& place, float opacity) override;
    float PreferredSize(Axis axis) override;
    bool DrawsAsRemembered() override { return remembered_ == PresentLook(); }
    void RememberDrawing() override { remembered_ = PresentLook(); }
    void PrefetchLook() const override;
    std::optional<Rectangle> Extent() const override;

private:
    /// All of its own fields that it draws from.
    struct Look {
        CommonLook common;
        std::uint64_t sprite;
        float pixelScale;
        float fillAmount;
        ImageType type;
        FillDirection fillDirection;
        bool preserveAspect;
        bool grey;
        bool operator==(const Look&) const = default;
    };

    Look PresentLook() const {
        return {PresentCommonLook(), EditionOf(sprite.Get()), pixelScale, fillAmount, type,
                fillDirection,       preserveAspect,          grey};
    }

    /// All that its quads and their opaque part are made from.
    struct Shape {
        Rectangle bounds;
        std::optional<SpriteCut> cut;
        bool operator==(const Shape&) const = default;
    };

    Rectangle PictureBounds() const;
    Shape CurrentShape(const Rectangle& bounds) const;

    /// Next to the fields that it remembers, as it is compared with them every frame.
    std::optional<Look> remembered_;
    // Made again only when the shape changes, which most images never do.
    std::optional<Shape> shapeMade_;
    std::vector<Vertex> quads_;
    Rectangle solidPart_;
    DrawList::Memo memo_;
};
