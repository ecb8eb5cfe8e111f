/*
 * Builds interface pieces as scene objects: a child is made, its box places it, then components
 * are added. Larger widgets are stacked from smaller ones, as a ribbon is from a frame and a
 * label. Order matters, because border scales, insets and text sizes are worked out from the
 * rectangle as it measures during the build. They are not worked out again here, so a widget that
 * is resized later keeps its first proportions.
 */
#include "content/theme/Widgets.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/Fitters.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/ScrollView.hpp"

namespace Widgets {

namespace {

// A label of size 48 may shrink to 24 and no further.
constexpr float kSmallestTextShare = 0.5f;
constexpr float kScrollPadding = 14;

// Gives "clock" for "ui/icons/clock". Without a slash the search returns `npos`, and adding 1
// wraps it to 0, so the whole path is kept.
std::string LastPartOf(std::string_view path) {
    return std::string(path.substr(path.find_last_of('/') + 1));
}

/// Shrinks a sliced picture's borders where they would not fit. One that is sliced only sideways scales with its
/// height.
float BorderScale(const Sprite& sprite, Vector2 size) {
    const Sprite::Border& border = sprite.border;
    // A rectangle without area gives no usable ratio, so the borders stay at their natural size.
    if (size.x <= 0 || size.y <= 0) {
        return 1;
    }
    // This ratio may exceed 1: a picture 100 high gives 0.5 in a box 50 high and 2 in a box 200
    // high.
    if (border.top + border.bottom == 0) {
        return size.y / sprite.PixelSize().y;
    }
    // Never enlarges the borders. A picture 200 high with side borders of 60 each, in a box 90
    // wide and 100 high, gives the least of 1, 0.5 and 0.75, so the borders are drawn at half
    // size. The divisor is above zero because `AttachImage` calls this only for a left border
    // above 0.
    return std::min({1.0f, size.y / sprite.PixelSize().y, size.x / (border.left + border.right)});
}

Text& AddStyledText(SceneObject& parent, std::string name, Box box, TextStyle style) {
    auto& text = AddGroup(parent, std::move(name), box).Add<Text>();
    SetStyle(text, style);
    return text;
}

SceneObject& AddFrame(SceneObject& parent, std::string name, std::string_view sprite, Box box) {
    return AttachImage(AddGroup(parent, std::move(name), box), sprite).Object();
}

GridLayoutGroup& AttachGrid(SceneObject& object, Vector2 cellSize, float spacing) {
    auto& grid = object.Add<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = Vector2(spacing);
    grid.mirrorForRightToLeft = true;
    return grid;
}

ScrollList AddScrollView(SceneObject& parent, std::string name, Box box) {
    SceneObject& window = AddGroup(parent, std::move(name), box);
    // Invisible, but it gives the pointer something to hit, so a drag can also begin in the gaps
    // between items.
    window.Add<Image>().color = Color::Clear();
    window.Add<RectMask>();

    SceneObject& content = AddGroup(window, "Content", Across(1, 0, 0));
    // With the pivot on the upper edge, the height that the fitter sets extends downwards and the
    // first item stays at the top.
    content.Rect().SetPivot(Anchor::kTop).SetAnchoredPosition({0, 0});
    content.Add<ContentSizeFitter>().fitHeight = true;

    auto& view = window.Add<ScrollView>();
    view.content = content;
    return {view, content};
}

void GatherAtTop(LayoutGroup& group) {
    group.childAlignment = Anchor::kTop;
    group.padding = {.bottom = kScrollPadding, .top = kScrollPadding};
}

/// Shows a picture only where the one in front of it leaves its parent uncovered.
class ShownAtSides final : public Component {
public:
    Ref<Image> front;

    // Checked every frame, so a change in the canvas's shape is followed. In a parent 1400 wide, a
    // front picture 1080 wide lets this one show; at equal widths it is hidden. Only the image is
    // disabled, because switching off the whole object would also stop this check.
    void HandleLateFrame() override {
        const float frontWidth = front->Object().Rect().Bounds().size.x;
        Object().Get<Image>().SetEnabled(frontWidth < Object().Parent()->Rect().Bounds().size.x);
    }
};

void PlayUnpaused(SceneObject& object, Clip clip) {
    Animate(object, std::move(clip)).unscaledTime = true;
}

}  // namespace

// --- Canvases and groups ---

Canvas& AddScreenCanvas(Scene& scene, std::string name, int order) {
    return AttachScreenCanvas(scene.Add(std::move(name)), order);
}

Canvas& AttachScreenCanvas(SceneObject& root, int order, CanvasMode mode) {
    // Gives the root a size from the start, since children measure themselves while the screen is
    // being built.
    root.Rect().SetSize(Theme::kScreenSize);
    auto& canvas = root.Add<Canvas>(mode, order);
    canvas.scaler.referenceSize = Theme::kScreenSize;
    canvas.sortingLayer = "UI";
    return canvas;
}

Canvas& AttachCanvas(SceneObject& object, int order) {
    auto& canvas = object.Add<Canvas>(order);
    canvas.sortingLayer = "UI";
    return canvas;
}

SceneObject& AddGroup(SceneObject& parent, std::string name, Box box) {
    SceneObject& group = parent.AddChild(std::move(name));
    // Applied before the group is handed back, so that callers can read its size and `AttachImage`
    // can scale borders to it.
    box.ApplyTo(group);
    return group;
}

SceneObject& AddRow(SceneObject& parent, std::string name, Box box, float spacing) {
    auto& row = AddGroup(parent, std::move(name), box).Add<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.mirrorForRightToLeft = true;
    return row.Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, Box box, float spacing) {
    auto& column = AddGroup(parent, std::move(name), box).Add<VerticalLayoutGroup>();
    column.spacing = spacing;
    return column.Object();
}

SceneObject& AddGrid(SceneObject& parent, std::string name, Box box, Vector2 cellSize, float spacing) {
    return AttachGrid(AddGroup(parent, std::move(name), box), cellSize, spacing).Object();
}

ScrollList AddScrollList(SceneObject& parent, std::string name, Box box, float spacing) {
    const ScrollList list = AddScrollView(parent, std::move(name), box);
    // The layout goes on the content and not on the window, because the content's fitter takes its
    // height from it.
    auto& column = list.content.Add<VerticalLayoutGroup>();
    column.spacing = spacing;
    GatherAtTop(column);
    return list;
}

ScrollList AddScrollGrid(SceneObject& parent, std::string name, Box box, Vector2 cellSize, float spacing) {
    const ScrollList list = AddScrollView(parent, std::move(name), box);
    GatherAtTop(AttachGrid(list.content, cellSize, spacing));
    return list;
}

// --- Pictures ---

Image& AddImage(SceneObject& parent, std::string_view sprite, Box box, Color tint) {
    return AttachImage(AddGroup(parent, sprite.empty() ? "Image" : LastPartOf(sprite), box), sprite, tint);
}

Image& AttachImage(SceneObject& object, std::string_view sprite, Color tint) {
    auto& image = object.Add<Image>();
    image.color = tint;
    // Pictures let the pointer through to what lies behind them. A caller that wants to catch it,
    // such as `AddPanel`, turns this on again afterwards.
    image.raycastTarget = false;
    if (!sprite.empty()) {
        image.sprite = Sprite::Named(sprite);
    }
    // The left border alone decides whether a picture is sliced. The choice is made once: with the
    // empty name there is no sprite yet, so the image is set up as unsliced, and a bordered sprite
    // given later does not change that.
    if (image.sprite && image.sprite->border.left > 0) {
        image.type = ImageType::Sliced;
        image.pixelScale = BorderScale(*image.sprite, object.Rect().Size());
    } else {
        image.preserveAspect = true;
    }
    return image;
}

Image& AddBackdrop(SceneObject& parent, std::string_view sprite) {
    Image& image = AttachImage(AddGroup(parent, "Backdrop"), sprite);
    // The fitter gives the rectangle the picture's own proportions, so the image can simply fill
    // it.
    image.preserveAspect = false;
    auto& fitter = image.Object().Add<AspectRatioFitter>();
    // A picture of 1080 by 1920 in a parent of 1200 by 1920 grows to 1200 by about 2133, and the
    // excess height is cropped.
    fitter.mode = AspectMode::EnvelopeParent;
    // Reads the sprite without a check, so the name must lead to one; the empty name will not do
    // here.
    fitter.aspectRatio = image.sprite->PixelSize().x / image.sprite->PixelSize().y;
    return image;
}

Image& AddPortraitBackdrop(SceneObject& parent, std::string_view sprite) {
    // Made first so that it is drawn behind the picture.
    Image& sides = AddBackdrop(parent, fmt::format("{}-soft", sprite));
    Image& picture = AddBackdrop(parent, sprite);
    // The width now follows from the height. A picture of 1080 by 1920 stays 1080 wide in a parent
    // of 1440 by 1920, leaving 360 for the soft copy. In one of 1080 by 2400 it becomes 1350 wide
    // and loses 270.
    picture.Object().Get<AspectRatioFitter>().mode = AspectMode::HeightControlsWidth;
    sides.Object().Add<ShownAtSides>().front = picture;
    return picture;
}

Image& AddTilework(SceneObject& parent) {
    return AddGroup(parent, "Tilework").Add<Image>(Sprite::Named("ui/tiles"), ImageType::Tiled);
}

Image& AddShade(SceneObject& parent, Color color) {
    // Added directly and not through `AttachImage`, which would let touches pass.
    auto& shade = AddGroup(parent, "Shade").Add<Image>();
    shade.color = color;
    return shade;
}

SceneObject& AddPanel(SceneObject& parent, Box box) {
    SceneObject& panel = AddFrame(parent, "Panel", "ui/panel", box);
    // Keeps a touch on the panel from reaching the shade or whatever else is behind it.
    panel.Get<Image>().raycastTarget = true;
    return panel;
}

SceneObject& AddCard(SceneObject& parent, std::string name, Box box) {
    return AddFrame(parent, std::move(name), "ui/card", box);
}

SceneObject& AddInset(SceneObject& parent, std::string name, Box box) {
    return AddFrame(parent, std::move(name), "ui/inset", box);
}

Image& AddRays(SceneObject& parent, Box box, Color color) {
    constexpr float kSecondsPerTurn = 18;
    Image& rays = AddImage(parent, "ui/rays", box, color);
    // A full turn at constant speed, 20 degrees a second, ends where it began, so the loop has no
    // visible seam.
    PlayUnpaused(rays.Object(), Clip().Rotation(Keys::Ramp(0, -360, kSecondsPerTurn, Ease::Linear)).Loop());
    return rays;
}

SceneObject& AddSparkles(SceneObject& parent, Box box) {
    SceneObject& area = AddGroup(parent, "Sparkles", box);
    // At 6 a second, living about 0.95 seconds on average, some six sparkles show at a time. Each
    // grows from nothing and shrinks back to nothing, so none appears or vanishes abruptly. The
    // emitting area is the box's size at this moment.
    AttachUiParticles(area, {.sprites = {"ui/sparkle"},
                             .looping = true,
                             .prewarm = true,
                             .rate = 6,
                             .shape = ParticleShape::Box(area.Rect().Size()),
                             .lifetime = {0.7f, 1.2f},
                             .size = {30, 64},
                             .spin = {-60, 60},
                             .color = {Color::White(), Theme::kSunlight},
                             .sizeOverLifetime = AnimationCurve{{0, 0}, {0.4f, 1}, {1, 0}},
                             .unscaledTime = true});
    return area;
}

// --- Text ---

Text& AddLabel(SceneObject& parent, std::string_view term, Box box, TextStyle style) {
    Text& label = AddStyledText(parent, "Label", box, style);
    label.Object().Add<LocalizedText>(std::string(term));
    return label;
}

Text& AddText(SceneObject& parent, std::string name, std::string text, Box box, TextStyle style) {
    Text& line = AddStyledText(parent, std::move(name), box, style);
    line.text = std::move(text);
    // A value that is too long shrinks instead of breaking into a second line.
    line.format.wrap = false;
    return line;
}

void SetStyle(Text& text, TextStyle style) {
    text.color = style.color;
    text.format.fontSize = style.size;
    text.format.minFontSize = style.size * kSmallestTextShare;
    // Replaces the effects as a whole, so a style with a clear outline also removes an earlier
    // outline and shadow.
    text.effects = {.outline = style.outline, .shadow = style.outline};
}

LocalizedText& TermOf(Text& label) {
    auto* localized = label.Object().Find<LocalizedText>();
    // A text from `AddText` has no such component, so the first call adds one without a term and
    // later calls find it again.
    return localized ? *localized : label.Object().Add<LocalizedText>(LocalizedText::kNoTerm);
}

LocalizationParameters& ParametersOf(Text& label) {
    return label.Object().GetOrAdd<LocalizationParameters>();
}

Text& AddRibbon(SceneObject& parent, std::string_view term, Box box, Hue hue) {
    SceneObject& ribbon = AddFrame(parent, "Ribbon", HuedSprite("ribbon", hue), box);
    const float height = ribbon.Rect().Height();
    // The insets and the text size are shares of the height, which keeps the proportions at any
    // size. A ribbon 168 high leaves about 97 free at each end and writes at about 67.
    const Box band = Fill(height * 0.58f, height * 0.28f, height * 0.58f, height * 0.1f);
    Text& label = AddLabel(ribbon, term, band, TextStyles::On(hue, height * 0.4f));
    label.format.wrap = false;
    return label;
}

Text& AddBadge(SceneObject& parent, std::string text, Box box, Hue hue) {
    SceneObject& badge = AddFrame(parent, "Badge", HuedSprite("badge", hue), box);
    const float height = badge.Rect().Height();
    const float margin = height * 0.16f;
    return AddText(badge, "Count", std::move(text), Fill(margin, 2, margin, 0), TextStyles::On(hue, height * 0.54f));
}

Text& AddCounter(SceneObject& parent, std::string name, std::string_view icon, Box box) {
    SceneObject& pill = AddFrame(parent, std::move(name), "ui/pill", box);
    const float height = pill.Rect().Height();
    // The icon is a quarter larger than the pill is high, so it stands out over the edge. The
    // amount starts 0.85 of the height in, which is 68 for a pill 80 high.
    AttachImage(AddGroup(pill, "Icon", Left(height * 0.25f, 2, height * 1.25f)), icon);
    return AddText(pill, "Amount", "0", Fill(height * 0.85f, 0, height * 0.3f, 0),
                   TextStyles::kBody.Sized(height * 0.52f));
}

Text& AddTimer(SceneObject& parent, Box box) {
    SceneObject& pill = AddFrame(parent, "Timer", "ui/pill-dark", box);
    const float height = pill.Rect().Height();
    AttachImage(AddGroup(pill, "Icon", Left(height * 0.3f, 2, height * 1.2f)), "ui/icons/clock");
    return AddText(pill, "Time", "", Fill(height * 0.9f, 0, height * 0.3f, 0), {height * 0.58f, Color::White()});
}

Text& AddSpeechBubble(SceneObject& parent, std::string_view term, Box box, float tail) {
    SceneObject& bubble = AddFrame(parent, "Bubble", "ui/bubble", box);
    // The tail shrinks by the same factor as the bubble's borders, so that the two match: at 0.5
    // it measures 36 by 26.
    const float scale = bubble.Get<Image>().pixelScale;
    AddImage(bubble, "ui/bubble-tail", Pinned({tail, 0}, 0, -5 * scale, 72 * scale, 52 * scale));
    return AddLabel(bubble, term, Fill(40, 24, 40, 18));
}

SceneObject& WholeOf(const Text& text) {
    // The text must have a parent. This holds for widgets whose text sits directly in their frame;
    // for a plain label it gives whatever the label was added to.
    return *text.Object().Parent();
}

Image& AddProgressBar(SceneObject& parent, std::string name, Box box, Hue hue) {
    SceneObject& track = AddFrame(parent, std::move(name), "ui/bar-track", box);
    // A track 48 high has a rim of 6, which leaves a filling 36 high.
    const float rim = track.Rect().Height() / 8;
    Image& filling = AttachImage(AddGroup(track, "Fill", Fill(rim)), HuedSprite("bar-fill", hue));
    filling.fillAmount = 0;
    // The direction is read once, when the bar is built, so a later change of language does not
    // turn it.
    filling.fillDirection = Localization::IsRightToLeft() ? FillDirection::RightToLeft : FillDirection::LeftToRight;
    return filling;
}

// --- Small motions ---

void PopIn(SceneObject& object, float delay) {
    // `OutBack` carries the scale slightly past 1 before it settles.
    PlayUnpaused(object, Clip().ScaleBy(Keys::After(delay, Keys::Ramp(0, 1, 0.32f, Ease::OutBack))));
}

void Breathe(SceneObject& object, float swell) {
    PlayUnpaused(object, Clip().ScaleBy(Keys::Pulse(1, swell, 1.4f)).Loop());
}

void Bob(SceneObject& object, float height) {
    PlayUnpaused(object, Clip().MoveByY(Keys::Wave(height, 2.4f)).Loop());
}

}  // namespace Widgets
