#pragma once

#include "Bitmap.hpp"

namespace bake {

/// At half the width and height, rounded up.
Bitmap Halved(const Bitmap& bitmap);

/// Distances from the edges of a picture, in pixels.
struct Margins {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// The margins round a large block of the picture that is wholly opaque. They meet when there is none.
Margins SolidMargins(const Bitmap& bitmap);

}  // namespace bake
