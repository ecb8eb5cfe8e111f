#pragma once

#include "Common.hpp"

namespace bake {

/// Bakes each group of `artFolder` that has changed into `outFolder`, drawing only the pictures not in `cacheFolder`.
void BakeArt(const fs::path& artFolder, const fs::path& outFolder, const fs::path& cacheFolder);

}  // namespace bake
