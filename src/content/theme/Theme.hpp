#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <string_view>

/// The look that every screen shares: a sunlit garden of cream, gold, turquoise and cobalt.
namespace Theme {

/// Screens are laid out for this size. A canvas is never smaller: it grows taller on long phones and wider on tablets.
constexpr Vector2 kScreenSize{1080, 1920};

constexpr Color kCream = Color::Hex(0xFFF6DF);
constexpr Color kGold = Color::Hex(0xFFD24A);
constexpr Color kSunlight = Color::Hex(0xFFE9A0);
constexpr Color kTurquoise = Color::Hex(0x2FD0C8);
constexpr Color kCobalt = Color::Hex(0x1B4DB4);
constexpr Color kNight = Color::Hex(0x12286A);
constexpr Color kInk = Color::Hex(0x6A3A16);
constexpr Color kFadedInk = Color::Hex(0xA07844);
constexpr Color kWarning = Color::Hex(0xE2303C);
/// What dims the scene behind a dialog.
constexpr Color kShade = Color::Hex(0x0A1236, 0.76f);

}  // namespace Theme

/// The colours that buttons, ribbons, badges, tiles and bars come in. Green goes on, orange tempts, red leaves, purple
/// shows an ad, and grey cannot be used.
enum class Hue { Green, Orange, Blue, Turquoise, Red, Purple, Grey, Cream };

/// The sprite of a shape in a hue: `HuedSprite("button", Hue::Red)` is "ui/button_red". The shapes are "button",
/// "round", "ribbon", "badge", "tile" and "bar-fill".
std::string HuedSprite(std::string_view shape, Hue hue);

/// The dark edge of a hue's shapes, which also outlines the text on them.
Color EdgeOf(Hue hue);

/// How a label is written. It shrinks from `size` to fit its rectangle.
struct TextStyle {
    float size = 48;
    Color color = Theme::kInk;
    /// Clear for none. Outlined text also drops a shadow of this colour.
    Color outline = Color::Clear();

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline}; }
    constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline}; }
    constexpr TextStyle Outlined(Color newOutline) const { return {size, color, newOutline}; }
};

namespace TextStyles {

// On cream.
constexpr TextStyle kHeading{58, Theme::kCobalt};
constexpr TextStyle kBody{46, Theme::kInk};
constexpr TextStyle kNote{34, Theme::kFadedInk};

// On pictures, colours and the shade.
constexpr TextStyle kBanner{110, Theme::kGold, Color::Hex(0x7A3406)};
constexpr TextStyle kTitle{72, Color::White(), Theme::kNight};
constexpr TextStyle kLight{48, Color::White(), Theme::kNight};

/// White, outlined to suit a shape of that hue.
TextStyle On(Hue hue, float size);

}  // namespace TextStyles

/// The sorting orders of canvases, from the back. Whatever belongs to a board or a map stays below `kHud`.
namespace CanvasOrder {

constexpr int kHud = 1000;
constexpr int kOverHud = 1100;
constexpr int kRewardDrop = 1200;
constexpr int kMenu = 2000;
constexpr int kOverMenu = 2100;
constexpr int kRewardPreview = 2200;
constexpr int kRewardBackdrop = 3000;
constexpr int kHudOverlay = 3100;
constexpr int kRewards = 3200;
constexpr int kTutorial = 4000;
constexpr int kStory = 4500;
constexpr int kTester = 5000;
constexpr int kUpdate = 6000;
constexpr int kBlocker = 7000;
constexpr int kLoading = 8000;
constexpr int kToast = 9000;
/// What a phone's system would draw over the game: ads and the store's dialog.
constexpr int kSystem = 10000;

}  // namespace CanvasOrder
