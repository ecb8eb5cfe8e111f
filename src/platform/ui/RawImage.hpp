#pragma once

#include "platform/ui/Graphic.hpp"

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

    void Draw(DrawList& list, float opacity) override;
};
