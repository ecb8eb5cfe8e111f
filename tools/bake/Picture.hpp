#pragma once

#include "Bitmap.hpp"
#include "Common.hpp"

namespace bake {

/// One sprite before it is drawn: a plain SVG document and what its root element says about it.
struct Picture {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
    std::string metrics;  ///< Border, pivot and pixels per unit, as the atlas index lists them.
};

/// Every sprite of the art folder whose name starts with `prefix`, sorted by name.
std::vector<Picture> ReadPictures(const fs::path& artFolder, std::string_view prefix);

Bitmap Rasterize(const Picture& picture);

}  // namespace bake
