#pragma once

#include "framework/pools/PooledComponent.hpp"

class Animator;
class Image;
class UiRect;

namespace Kit {

/// A bar that floats over something with health. A loss shows twice: the bar drops at once, and a second bar behind
/// it holds the old level for a moment and then drains after it, while a marker plays at the new level.
class HealthIndicator : public PooledComponent {
public:
    Ref<Image> fillImage;
    Ref<Image> fillImage_delayed;
    /// Real seconds that the second bar holds before it drains.
    float delay = 0.4f;
    /// About how long the drain takes, in game seconds.
    float duration = 0.3f;
    /// Marks where a loss brought the bar; its animator is told "Animate" on each one.
    Ref<SceneObject> decreaseIndicator;
    Ref<Animator> decreaseIndicatorAnimator;
    UiRect* MyRectTransform = nullptr;
    RoutineHandle DelayedFillRoutine;

    static constexpr std::string_view kAnimateTrigger = "Animate";

    bool Active() const { return Object().IsActiveInHierarchy(); }
    /// Switching it off hands it back to its pool.
    void Activate(bool value) { Object().SetActive(value); }

    /// Without `animate` both bars jump to `fillAmount`; with it, a rise jumps and a fall leaves the second bar to
    /// drain.
    void SetFill(float fillAmount, bool animate);

protected:
    void HandleCreated() override;

private:
    Routine DelayedFill();
};

}  // namespace Kit
