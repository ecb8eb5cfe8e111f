/*
 * Turns a hue into its sprite name, its edge colour and the style of text that goes on it.
 */
#include "content/theme/Theme.hpp"

#include <fmt/core.h>

namespace {

struct HueLook {
    const char* name;
    Color edge;
};

// Indexed by the value of Hue, so the rows must keep that enum's order, and a new hue needs a row
// here.
constexpr HueLook kHues[] = {
    {"green", Color::Hex(0x1D5E0C)},     {"orange", Color::Hex(0x8A3A06)}, {"blue", Color::Hex(0x122E74)},
    {"turquoise", Color::Hex(0x085562)}, {"red", Color::Hex(0x701020)},    {"purple", Color::Hex(0x431672)},
    {"grey", Color::Hex(0x565664)},      {"cream", Color::Hex(0x9A6A2C)},
};

}  // namespace

std::string HuedSprite(std::string_view shape, Hue hue) {
    return fmt::format("ui/{}_{}", shape, kHues[static_cast<int>(hue)].name);
}

Color EdgeOf(Hue hue) {
    return kHues[static_cast<int>(hue)].edge;
}

TextStyle TextStyles::On(Hue hue, float size) {
    return hue == Hue::Cream ? kBody.Sized(size) : TextStyle{size, Color::White(), EdgeOf(hue)};
}
