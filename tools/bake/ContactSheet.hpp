#pragma once

#include "Picture.hpp"

namespace bake {

/// Writes a PNG that shows the pictures side by side, each above its name less `prefix`'s folder.
void WriteContactSheet(const std::vector<Picture>& pictures, std::string_view prefix, const fs::path& file);

}  // namespace bake
