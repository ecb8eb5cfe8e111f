#pragma once

#include "Common.hpp"

namespace bake {

/// Synthesises each recipe of `soundFolder` that has changed into `outFolder`. See assets/sounds/README.md.
void BakeSounds(const fs::path& soundFolder, const fs::path& outFolder, const fs::path& cacheFolder);

}  // namespace bake
