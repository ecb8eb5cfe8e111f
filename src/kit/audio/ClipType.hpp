#pragma once

#include <cstdint>

namespace Kit {

/// Which pool of the kit's audio manager plays a clip.
enum class ClipType : std::uint8_t { music = 0, sfx = 1 };

}  // namespace Kit
