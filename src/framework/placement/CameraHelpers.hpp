#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

class Canvas;

namespace DrelkAssets::Utilities {

/// Keeps its object turned the way a camera looks.
class CameraFacer : public Component {
public:
    /// None is the main camera.
    Zyr::ScriptableValue::MaybeScriptableValue<Zyr::ScriptableValue::ScriptableCamera, Ref<Camera>> camera;
    /// Turns with the camera horizontally only, and keeps its own tilt.
    bool flat = false;

    Camera& UsableCamera() const;

    void HandleStarted() override;
    void HandleLateFrame() override;

private:
    Ref<Camera> mainCamera;
};

/// Gives the canvas of its object whichever camera an asset holds.
class CanvasCameraSetter : public Component {
public:
    Ref<Zyr::ScriptableValue::ScriptableCamera> scriptableCamera;

    void SetCanvasEventCamera();

    void HandleCreated() override;
    void HandleStarted() override { SetCanvasEventCamera(); }

private:
    Ref<Canvas> canvas;
};

/// Switches an object off while it is far from the camera.
class ObjectCuller : public Component {
public:
    /// None, or an empty one, is the main camera.
    Ref<Zyr::ScriptableValue::ScriptableCamera> scriptableCamera;
    Ref<SceneObject> targetObject;
    float threshold = 0;

    SceneObject& CameraTransform() const;

    void HandleCreated() override;
    void HandleStarted() override { thresholdSquared = threshold * threshold; }
    void HandleFrame() override;

private:
    Ref<Camera> mainCamera;
    float thresholdSquared = 0;
};

}  // namespace DrelkAssets::Utilities
