#pragma once

#include "content/theme/Widgets.hpp"
#include "home/queue/MenuEnum.hpp"
#include "services/wallet/ShopEnum.hpp"

class BadgeMarker;
class Button;
class HUDButton;
class HUDButtonGraphic;
class HUDButton_Resource;
class Image;
class SceneObject;
class TimerDisplayer;

// The pieces that the home scene's HUD and menus share with the shop, the live events and the level's screens.

// Where the HUD counts coins and gems. A screen that covers them and counts too should do so in the same places.
constexpr Widgets::Box kHudCoinsBox = Widgets::Top(45, -96, 212, 84);
constexpr Widgets::Box kHudGemsBox = Widgets::Top(290, -96, 212, 84);
/// The box of a button in one of the HUD's side columns.
constexpr Widgets::Box kSideButton = Widgets::Sized(160, 190);

BadgeMarker& AddBadgeMarker(SceneObject& parent, Widgets::Box box = Widgets::TopRight(-14, -14, 68),
                            Hue hue = Hue::Red);
/// A dark pill with a ticking clock and a countdown. The displayer is on the pill's own object.
TimerDisplayer& AddCountdown(SceneObject& parent, Widgets::Box box);

/// Makes the button's object bounce when it is tapped and when a reward reaches it.
HUDButtonGraphic& AddBounce(HUDButton& button);
/// A gold-rimmed disc with a picture that overflows it, filling the top square of `root`.
Button& AttachHudDisc(SceneObject& root, std::string_view icon, Hue hue = Hue::Turquoise);
/// The dark strip under such a disc. It shows the term, or without one a time for code to write.
Text& AddButtonStrip(SceneObject& root, std::string_view term = {});
/// Shows the wallet's amount, about 230 by 84, and is where flying rewards of that kind land. It takes no taps.
HUDButton_Resource& AddResourceCounter(SceneObject& parent, std::string name, ShopEnum kind, Widgets::Box box);

/// Fills its parent with `root`, and makes it the menu of that id. The dialog's close button is left to the caller.
template <class Menu>
Menu& AttachMenu(SceneObject& root, MenuEnum id, SceneObject& content) {
    root.Rect().Stretch();
    auto& menu = root.Add<Menu>();
    menu.menuEnum = id;
    menu.content = content;
    content.SetActive(false);
    return menu;
}

/// A picture before turning rays, among sparkles. The empty name leaves the sprite for code to set.
Image& AddPrize(SceneObject& parent, std::string_view sprite, Widgets::Box box);
