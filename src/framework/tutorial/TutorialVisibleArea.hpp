#pragma once

#include "platform/scene/Component.hpp"

class Camera;
class Image;

namespace DrelkAssets::Tutorial {

/// A round hole in the tutorial's tint that follows a target. It hides itself when the target is destroyed.
class TutorialVisibleArea : public Component {
public:
    struct Properties {
        Ref<SceneObject> target;
        /// The target is on the interface; otherwise it is in the world, seen by the main camera.
        bool isCanvas = false;
        /// The pointer passes through the hole.
        bool clickable = true;
        /// An area follows its target whatever this says.
        bool followTarget = false;
        bool showCircle = false;
        bool showHand = false;
        /// 0 or less means 1.
        float scale = 1;
    };

    Ref<SceneObject> circleHolder;
    /// Its opaque pixels let the pointer through.
    Ref<Image> clickableArea;
    Ref<SceneObject> outerCircle;
    Ref<SceneObject> tutorialHand;
    /// In game time.
    float handDelay = 0;

    const Ref<Image>& MyImage() const { return clickableArea; }

    void Show(const Properties& shown);
    void Hide() { Object().SetActive(false); }
    void SetPosition();
    void ActivateHand() { tutorialHand->SetActive(true); }
    void SetBackgroundMode(bool isOverTint) { isTinted = isOverTint; }

    void HandleCreated() override;
    void HandleFrame() override { SetPosition(); }

private:
    Routine ShowCircleOnceTinted();

    bool isTinted = false;
    Properties properties;
    Ref<Camera> camera;
};

/// Names an area for the tutorial step on the same object to highlight.
class TutorialVisibleAreaPropertiesHolder : public Component {
public:
    TutorialVisibleArea::Properties properties;

    TutorialVisibleAreaPropertiesHolder() = default;
    explicit TutorialVisibleAreaPropertiesHolder(TutorialVisibleArea::Properties held) : properties(held) {}

    const TutorialVisibleArea::Properties& Properties() const { return properties; }
    operator const TutorialVisibleArea::Properties&() const { return properties; }
};

}  // namespace DrelkAssets::Tutorial
