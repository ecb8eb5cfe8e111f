#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::NavigationBar {

class NavigationBar;

/// The base of what shows the selection of the bar on its object, by sliding horizontal anchors.
class NavigationBarUI : public Component {
public:
    /// The selected button's width, in equal shares of the bar.
    float selectedWidthMultiplier = 1.1f;
    float animationDuration = 0;
    AnimationCurve animationCurve;

    virtual void UpdateUI(int selectedButtonIndex, bool animate) = 0;

    void HandleCreated() override;

protected:
    struct Slide {
        Ref<SceneObject> object;
        Vector2 from;
        Vector2 to;
    };

    static Slide SlideTo(SceneObject& object, Vector2 horizontalAnchor);
    /// Takes over from the slides that are under way.
    void Play(std::vector<Slide> slides, bool animate);

    Ref<NavigationBar> navigationBar;

private:
    Routine Animate(std::vector<Slide> slides);

    RoutineHandle animation_;
};

/// Widens the selected button at the others' cost.
class NavigationBarUI_WidthChanger : public NavigationBarUI {
public:
    bool neverAnimate = false;

    /// The two ends of each button, in fractions of the bar's width.
    static std::vector<Vector2> GetButtonHorizontalAnchors(int buttonCount, int selectedButtonIndex,
                                                           float selectedWidthMultiplier);

    void UpdateUI(int selectedButtonIndex, bool animate) override;
};

/// Slides an indicator under the selected button. With none selected, it stays where it is.
class NavigationBarUI_MovingIndicator : public NavigationBarUI {
public:
    Ref<SceneObject> indicator;

    void UpdateUI(int selectedButtonIndex, bool animate) override;
};

}  // namespace DrelkAssets::NavigationBar
