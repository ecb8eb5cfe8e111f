/*
 * Builds buttons, tabs and toggles on one pattern: an object with an invisible hit area and the
 * control, and a child called "Face" that carries the picture. Press and usability effects act on
 * the face, so what is drawn can shrink while what is hit stays. Labels and icons go under the
 * face and are found again by path, so "Face", "Label" and "Icon" must be renamed in the builders
 * and the lookups together. A plain tap area has none of these parts.
 */
#include "content/theme/Widgets.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/core/Failures.hpp"
#include "platform/ui/Toggle.hpp"

namespace Widgets {

namespace {

constexpr float kPressedScale = 0.91f;
constexpr float kFingertip = 110;
constexpr float kLabelShare = 0.42f;

/// Shows on a control's face whether it is pressed and whether it can be used.
class ControlFeedback final : public Component {
public:
    explicit ControlFeedback(Control& control) : control_(control) {}

    // The events tell of changes, so a control that is already disabled has to be greyed here.
    void HandleCreated() override {
        control_->PressedChanged.Add(*this, &ControlFeedback::Squash);
        control_->InteractableChanged.Add(*this, &ControlFeedback::ShowUsable);
        if (!control_->Interactable()) {
            ShowUsable(false);
        }
    }

private:
    // Down in 0.07 seconds, back in 0.45 with an elastic swing. Unscaled, so presses also show
    // while game time stands still.
    void Squash(bool isPressed) {
        SceneObject& face = FaceOf(*control_).Object();
        if (isPressed) {
            Tween::Scale(face, kPressedScale, 0.07f).Unscaled();
        } else {
            Tween::Scale(face, 1, 0.45f).With(Ease::OutElastic).Unscaled();
        }
    }

    void ShowUsable(bool isUsable) {
        // Inactive images are included, so one that is shown later already has the right look.
        // Images added afterwards are left alone until the next change.
        for (Image* image : FaceOf(*control_).Object().FindAllInChildren<Image>(Search::IncludeInactive)) {
            image->grey = !isUsable;
        }
    }

    Ref<Control> control_;
};

/// Slides a toggle's knob to the side of its state.
class SwitchKnob final : public Component {
public:
    SwitchKnob(Toggle& toggle, float travel) : toggle_(toggle), travel_(travel) {}

    // Jumps straight to its side on appearing; HandleFrame slides it only when the state changes
    // after that.
    void HandleEnabled() override { Object().Rect().SetAnchoredPosition({RestingX(), 0}); }

    void HandleFrame() override {
        constexpr float kSpeed = 700;
        UiRect& rect = Object().Rect();
        rect.SetAnchoredPosition(
            {Math::MoveTowards(rect.AnchoredPosition().x, RestingX(), kSpeed * Time::RealDelta()), 0});
    }

private:
    float RestingX() const { return toggle_->IsOn() ? travel_ : -travel_; }

    Ref<Toggle> toggle_;
    float travel_;
};

/// The area that is hit keeps its size while the face on it squashes, so a finger near the edge does not slip off.
template <class T>
T& AttachControl(SceneObject& object, std::string_view sprite) {
    const Vector2 size = object.Rect().Size();
    auto& hitArea = object.Add<Image>();
    hitArea.color = Color::Clear();
    // Brings small controls up to a fingertip: a side of 80 gets a margin of 15 to make 110. The
    // margin stops at 22, so a control under 66 stays short of that, and one of 110 or more gets
    // none.
    hitArea.raycastMargin = Math::Clamp((kFingertip - std::min(size.x, size.y)) / 2, 0, kFingertip / 5);
    // The face must exist before ControlFeedback is added, since that may look for it as soon as
    // it is created.
    AttachImage(AddGroup(object, "Face"), sprite);

    auto& control = object.Add<T>();
    object.Add<ControlFeedback>(control);
    return control;
}

// A missing part ends in Fail with the control's path, so callers get a reference and need no null
// check.
SceneObject& PartOf(const Control& control, std::string_view path) {
    SceneObject* part = control.Object().FindChild(path);
    if (!part) {
        Fail("{} has no {}", control.Object().Path(), path);
    }
    return *part;
}

/// The lit top of a button, above its lip.
Box LabelBox(float height) {
    return Fill(height * 0.2f, height * 0.19f, height * 0.2f, height * 0.06f);
}

}  // namespace

Button& AttachPictureButton(SceneObject& object, std::string_view sprite) {
    return AttachControl<Button>(object, sprite);
}

Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite, Box box) {
    return AttachPictureButton(AddGroup(parent, std::move(name), box), sprite);
}

// An empty term leaves the button without any label, and LabelOf fails on it until the caller adds
// one under the face.
Button& AddButton(SceneObject& parent, std::string name, std::string_view term, Box box, Hue hue) {
    Button& button = AddPictureButton(parent, std::move(name), HuedSprite("button", hue), box);
    if (!term.empty()) {
        const float height = button.Object().Rect().Height();
        AddLabel(FaceOf(button).Object(), term, LabelBox(height), TextStyles::On(hue, height * kLabelShare))
            .format.wrap = false;
    }
    return button;
}

Button& AddButtonWithIcon(SceneObject& parent, std::string name, std::string_view icon, std::string_view term, Box box,
                          Hue hue) {
    Button& button = AddButton(parent, std::move(name), "", box, hue);
    const float height = button.Object().Rect().Height();
    // At a height of 150 the icon is 93 across and centred at 75, so it ends at 121.5, and the
    // text begins at 126. Both boxes are mirrored, which keeps them apart in either reading
    // direction.
    const float iconSize = height * 0.62f;
    SceneObject& face = FaceOf(button).Object();
    AttachImage(AddGroup(face, "Icon", Left(height * 0.5f, height * 0.06f, iconSize).Mirrored()), icon);

    const Box beside = Fill(height * 0.84f, height * 0.19f, height * 0.24f, height * 0.06f).Mirrored();
    const TextStyle style = TextStyles::On(hue, height * kLabelShare);
    // Unlike in AddButton, an empty term still makes an empty text called "Label", for the caller
    // to fill.
    if (term.empty()) {
        AddText(face, "Label", "", beside, style);
    } else {
        AddLabel(face, term, beside, style).format.wrap = false;
    }
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Box box, Hue hue) {
    Button& button = AddPictureButton(parent, std::move(name), HuedSprite("round", hue), box);
    const float size = button.Object().Rect().Height();
    AttachImage(AddGroup(FaceOf(button).Object(), "Icon", Middle(0, size * 0.03f, size * 0.54f)), icon);
    return button;
}

// Without a face or feedback, so FaceOf, LabelOf and IconOf fail on it. The clear image is there
// to be hit.
Button& AddTapArea(SceneObject& parent, std::string name, Box box) {
    SceneObject& area = AddGroup(parent, std::move(name), box);
    area.Add<Image>().color = Color::Clear();
    return area.Add<Button>();
}

Button& AddCloseButton(SceneObject& parent, Box box) {
    return AddIconButton(parent, "Close", "ui/icons/close", box, Hue::Red);
}

Button& AddTab(SceneObject& parent, std::string name, std::string_view term, Box box) {
    Button& tab = AddPictureButton(parent, std::move(name), "ui/tab-off", box);
    if (!term.empty()) {
        const float height = tab.Object().Rect().Height();
        AddLabel(FaceOf(tab).Object(), term, Fill(20, 6, 20, 14), TextStyles::kLight.Sized(height * kLabelShare));
    }
    return tab;
}

Toggle& AddToggle(SceneObject& parent, std::string name, Box box) {
    auto& toggle = AttachControl<Toggle>(AddGroup(parent, std::move(name), box), "ui/bar-track");
    SceneObject& track = FaceOf(toggle).Object();
    const Vector2 size = track.Rect().Size();
    toggle.checkmark = AddImage(track, HuedSprite("bar-fill", Hue::Green), Fill(size.y / 8)).Object();
    // On a track of 160 by 80 the knob is 96 across and rests 40 to either side of the middle,
    // half the track's height from its end.
    AddImage(track, "ui/knob", Sized(size.y * 1.2f)).Object().Add<SwitchKnob>(toggle, (size.x - size.y) / 2);
    return toggle;
}

Image& FaceOf(const Control& control) {
    return PartOf(control, "Face").Get<Image>();
}

Text& LabelOf(const Button& button) {
    return PartOf(button, "Face/Label").Get<Text>();
}

Image& IconOf(const Button& button) {
    return PartOf(button, "Face/Icon").Get<Image>();
}

}  // namespace Widgets
