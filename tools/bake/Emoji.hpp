#pragma once

#include "Common.hpp"

namespace bake {

/// Turns every `<emoji x y size>` element of a document into an embedded image.
std::string EmbedEmoji(std::string_view svg);

}  // namespace bake
