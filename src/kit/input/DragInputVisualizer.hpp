#pragma once

#include "platform/scene/Component.hpp"

class Camera;
class Canvas;

namespace DrelkAssets::InputSystem {

class DragInput;

/// Draws a drag input's stick on an interface canvas: the base where the finger went down, the knob under the finger
/// and an arrow along the drag. Between drags the stick rests where the scene put it.
class DragInputVisualizer : public Component {
public:
    /// Holds the stick's graphics; shown from the first drag on.
    Ref<SceneObject> content;
    Ref<InputSystem::DragInput> dragInput;
    Ref<SceneObject> background;
    Ref<SceneObject> center;
    Ref<SceneObject> direction;
    /// Found when created: the main camera, the nearest canvas at or above this object, and that canvas's object.
    Ref<::Camera> camera;
    Ref<::Canvas> canvas;
    Ref<SceneObject> canvasRectTransform;
    /// Where the base and the knob are anchored at rest, read when created.
    Vector2 backgroundDefaultAnchor{0, 0};
    Vector2 centerDefaultAnchor{0, 0};

    bool IsDragging() const { return _isDragging; }
    /// Ending a drag puts the stick back at rest.
    void SetIsDragging(bool isDragging);

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleLateFrame() override;
    void HandleDestroyed() override;

private:
    void OnDragStarted() { _isDragging = true; }
    void OnDragFinished() { SetIsDragging(false); }
    /// Where a screen point falls on the screen, from 0 to 1 each way.
    Vector2 ViewportPoint(Vector3 screenPoint) const;

    bool _isDragging = false;
};

}  // namespace DrelkAssets::InputSystem
