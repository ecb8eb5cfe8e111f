#pragma once

#include "content/theme/Box.hpp"
#include "content/theme/Theme.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

class Animator;
class GridLayoutGroup;
class ScrollView;
class Toggle;

namespace DrelkAssets::UiScreenSystem {
class UiScreen;
}

/// What every screen is made of. Each `Add` makes a child of `parent` and each `Attach` works on the object itself.
/// A `term` is translated; a `text` is shown as it is. Only controls, panels and shades catch the pointer.
///
///     Dialog dialog = AddDialog(root, "Chest/Title", {860, 900});
///     AddImage(dialog.panel, "ui/icons/chest", Top(0, -330, 360));
///     AddLabel(dialog.panel, "Chest/Hint", Bottom(0, 330, 680, 130));
///     menu.playButton = AddButton(dialog.panel, "Play", "Common/Play", Bottom(0, 160, 440, 150));
///     menu.closeButton = dialog.close;
///     menu.content = dialog.content;
namespace Widgets {

// --- Canvases and groups ---

/// A canvas that fills the main camera's view, so that its objects and the scene's share one world space.
Canvas& AddScreenCanvas(Scene& scene, std::string name, int order);
Canvas& AttachScreenCanvas(SceneObject& root, int order, CanvasMode mode = CanvasMode::Camera);
/// Lifts part of a screen to an order of its own.
Canvas& AttachCanvas(SceneObject& object, int order);

SceneObject& AddGroup(SceneObject& parent, std::string name, Box box = Fill());
/// Centres its active children side by side, the first on the right in Persian.
SceneObject& AddRow(SceneObject& parent, std::string name, Box box, float spacing = 20);
SceneObject& AddColumn(SceneObject& parent, std::string name, Box box, float spacing = 20);
/// Rows of as many cells as fit, mirrored in Persian.
SceneObject& AddGrid(SceneObject& parent, std::string name, Box box, Vector2 cellSize, float spacing = 20);

struct ScrollList {
    ScrollView& view;
    /// Grows with its children.
    SceneObject& content;
};
/// A column, or a grid, that scrolls.
ScrollList AddScrollList(SceneObject& parent, std::string name, Box box, float spacing = 16);
ScrollList AddScrollGrid(SceneObject& parent, std::string name, Box box, Vector2 cellSize, float spacing = 16);

// --- Pictures ---

/// A sprite with borders is sliced to fill the box; any other keeps its shape. The object is named after the sprite.
/// The empty name leaves the sprite for code to set.
Image& AddImage(SceneObject& parent, std::string_view sprite, Box box, Color tint = Color::White());
Image& AttachImage(SceneObject& object, std::string_view sprite, Color tint = Color::White());
/// Covers the parent whatever its shape, cropping the picture.
Image& AddBackdrop(SceneObject& parent, std::string_view sprite);
/// Fills the parent's height with a portrait picture, cropping its sides on a long screen. On a wider one nothing of it
/// is lost, and its soft copy, the sprite "NAME-soft", covers the sides.
Image& AddPortraitBackdrop(SceneObject& parent, std::string_view sprite);
/// Cobalt tilework over all of the parent, for screens that fill the display.
Image& AddTilework(SceneObject& parent);
/// Dims the parent and swallows the touches on it. A clear colour only swallows them.
Image& AddShade(SceneObject& parent, Color color = Theme::kShade);

/// Cream in a rim of gold and turquoise, which is 56 units wide.
SceneObject& AddPanel(SceneObject& parent, Box box);
/// A raised cream card; for others use `AddImage` with "ui/card-gold", "ui/panel-blue" or `HuedSprite("tile", hue)`.
SceneObject& AddCard(SceneObject& parent, std::string name, Box box);
/// A sunken area of a panel.
SceneObject& AddInset(SceneObject& parent, std::string name, Box box);
/// Slowly turning light, for behind a prize.
Image& AddRays(SceneObject& parent, Box box, Color color = Theme::kSunlight);
/// Twinkles all over the box.
SceneObject& AddSparkles(SceneObject& parent, Box box);

// --- Text ---

Text& AddLabel(SceneObject& parent, std::string_view term, Box box, TextStyle style = TextStyles::kBody);
/// One line that code fills: a number, a time or a name.
Text& AddText(SceneObject& parent, std::string name, std::string text, Box box, TextStyle style = TextStyles::kBody);
void SetStyle(Text& text, TextStyle style);
/// For the fields that take a label's term, or the values of its `{[NAME]}` placeholders.
LocalizedText& TermOf(Text& label);
LocalizationParameters& ParametersOf(Text& label);

// The next five return their text. Its parent is the whole widget: see `WholeOf`.

/// About 168 high at its natural size.
Text& AddRibbon(SceneObject& parent, std::string_view term, Box box, Hue hue = Hue::Orange);
/// A small disc with a count or a mark, for the corner of something.
Text& AddBadge(SceneObject& parent, std::string text, Box box, Hue hue = Hue::Red);
/// A cream pill with an icon (its child "Icon") over its left end.
Text& AddCounter(SceneObject& parent, std::string name, std::string_view icon, Box box);
/// A small dark pill with a clock, for a countdown.
Text& AddTimer(SceneObject& parent, Box box);
/// `tail` is where along the lower edge it points down, from 0 to 1.
Text& AddSpeechBubble(SceneObject& parent, std::string_view term, Box box, float tail = 0.5f);
SceneObject& WholeOf(const Text& text);

/// Returns the filling, whose `fillAmount` starts at 0 and which fills in the direction of reading. Its parent is the
/// track.
Image& AddProgressBar(SceneObject& parent, std::string name, Box box, Hue hue = Hue::Green);

// --- Controls. Each squashes under the finger and turns grey while it is not interactable. ---

/// About 150 high at its natural size. The empty term leaves it without a label.
Button& AddButton(SceneObject& parent, std::string name, std::string_view term, Box box, Hue hue = Hue::Green);
/// A button with an icon before its label, such as a price. The empty term gives a label for code to fill.
Button& AddButtonWithIcon(SceneObject& parent, std::string name, std::string_view icon, std::string_view term, Box box,
                          Hue hue = Hue::Green);
/// Round, with a gold rim.
Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Box box, Hue hue = Hue::Blue);
/// Any picture as a button.
Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite, Box box);
Button& AttachPictureButton(SceneObject& object, std::string_view sprite);
/// An invisible button.
Button& AddTapArea(SceneObject& parent, std::string name, Box box = Fill());
/// Named "Close".
Button& AddCloseButton(SceneObject& parent, Box box = TopRight(-34, -34, 124));
/// Its face is "ui/tab-off"; the chosen tab should show "ui/tab-on".
Button& AddTab(SceneObject& parent, std::string name, std::string_view term, Box box);
/// A sliding switch, about 170 by 84.
Toggle& AddToggle(SceneObject& parent, std::string name, Box box);

/// The picture that squashes. Whatever should move with a button goes on this image's object.
Image& FaceOf(const Control& control);
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);

// --- Dialogs ---

struct DialogLook {
    Hue ribbon = Hue::Orange;
    bool hasClose = true;
    /// The tiled arch stands about 270 above the panel; leave it off panels that are taller than 1400.
    bool hasArch = true;
};

struct Dialog {
    /// The shade and the panel: the object to switch on and off. It pops whenever it is switched on.
    SceneObject& content;
    /// The ribbon covers its top 110 units, and its rim 56 at the sides and 76 at the bottom.
    SceneObject& panel;
    Text& title;
    Ref<Button> close;
    /// See `AttachPopAnimator`.
    Animator& animator;
};

Dialog AddDialog(SceneObject& parent, std::string_view titleTerm, Vector2 size, DialogLook look = {});

/// Makes `root` a screen that shows and hides this content, through its animator if it has one. It starts hidden.
DrelkAssets::UiScreenSystem::UiScreen& AttachScreen(SceneObject& root, SceneObject& content);

/// Fades `content` in and pops `panel` when it is switched on (the state "Show"). The trigger "Hide" takes both away
/// and then switches `content` off, by way of the screen that it belongs to if there is one. It ignores the pause.
Animator& AttachPopAnimator(SceneObject& content, SceneObject& panel);

// --- Small motions, which play whenever the object is switched on and ignore the pause ---

void PopIn(SceneObject& object, float delay = 0);
/// Swells gently, to ask for a tap.
void Breathe(SceneObject& object, float swell = 1.05f);
void Bob(SceneObject& object, float height = 10);

}  // namespace Widgets
