#pragma once

#include "platform/ui/Graphic.hpp"

#include <optional>

class Sprite;
class Texture;

/// A whole texture on a canvas, such as what a camera renders or a downloaded picture.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    /// The part of the texture that shows, in fractions from its bottom left. Beyond 0 to 1 the texture repeats.
    Rectangle uvRect{{0, 0}, {1, 1}};
    /// Shown in place of `texture` when set, and repeated in the same way.
    Ref<Sprite> sprite;

    void Draw(DrawList& list, const Matrix4& place, float opacity) override;
    bool DrawsAsRemembered() override { return remembered_ == PresentLook(); }
    void RememberDrawing() override { remembered_ = PresentLook(); }
    std::optional<Rectangle> Extent() const override { return BoundsWithOrigin(); }

private:
    struct Look {
        CommonLook common;
        const Texture* texture;
        Rectangle uvRect;
        std::uint64_t sprite;
        bool operator==(const Look&) const = default;
    };

    Look PresentLook() const { return {PresentCommonLook(), texture.Get(), uvRect, EditionOf(sprite.Get())}; }

    std::optional<Look> remembered_;
};
