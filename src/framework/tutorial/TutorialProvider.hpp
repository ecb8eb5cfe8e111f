#pragma once

#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"
#include "platform/text/LocalizedString.hpp"

class Canvas;
class LocalizedText;
class Material;
class RaycastMask;
class ScriptableEvent;
class TextAnimation;

namespace DrelkAssets::Tutorial {

/// The tutorial overlay of one canvas: it tints the screen, blocks input outside highlighted areas, and shows a message
/// that types itself out.
class TutorialProvider : public Component {
public:
    /// The alpha of the tint at its darkest.
    static constexpr float kFullTintAlpha = 0.67f;

    Ref<SceneObject> messageHolder;
    Ref<LocalizedText> messageText;
    Ref<TextAnimation> messageTextAnimation;
    Ref<SceneObject> backgroundClickPrompt;
    Ref<TutorialVisibleArea> visibleAreaTemplate;
    /// Its colour follows the tint's, so that the areas' soft edges melt into it.
    Ref<Material> visibleAreaMaterial;
    Ref<SceneObject> visibleAreaParent;
    /// The root of everything that the overlay shows.
    Ref<SceneObject> content;
    Ref<Image> tint;
    AnimationCurve tintAnimationCurve{{0, 0}, {1, 1}};
    /// In real time.
    float tintAnimationDuration = 0.25f;
    Ref<RaycastMask> raycastMask;
    /// Raised by a tap on the background, unless a message is still being read.
    Ref<ScriptableEvent> clickedEvent;

    Canvas& TutorialCanvas() const { return *canvas_; }
    UiRect& TutorialCanvasRectTransform() const;

    /// `backgroundTint` runs from 0 to 1.
    void SetBackground(bool blockInput, float backgroundTint, Action onCompleted = {});
    void SetBackgroundColor(float backgroundTint, Action onCompleted = {});
    void SetAlwaysAllowInput(bool isAllowed);
    void DisallowBackgroundClicks() { allowBackgroundClicks = false; }
    void OnBackgroundClicked();

    /// Without a target the message stands at the origin of its parent.
    void ShowMessage(const LocalizedString& message, const SceneObject* target, bool promptsBackgroundClick);
    void HideMessage();

    void ShowVisibleAreas(const std::vector<TutorialVisibleArea::Properties>& properties);
    void HideAllVisibleAreas();
    void AddVisibleAreas(int count);

    /// Whether it blocks input or shows anything.
    bool IsOccupied() const;
    /// Switches the overlay off if it is not occupied.
    void CheckIfActive();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Routine FadeTint(float backgroundTint, Action onCompleted);
    void ApplyTint(Color color);
    void AnimationFinishedEventHandler();
    Routine AllowClicksSoon();

    std::vector<Ref<TutorialVisibleArea>> myVisibleAreas;
    bool allowBackgroundClicks = true;
    bool promptBackgroundClick = false;
    Ref<Canvas> canvas_;
    RoutineHandle tintRoutine_;
    RoutineHandle messageRoutine_;
};

}  // namespace DrelkAssets::Tutorial
