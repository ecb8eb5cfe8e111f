#pragma once

#include "platform/input/Input.hpp"
#include "platform/ui/UiRaycaster.hpp"

#include <optional>

/// Follows each finger over the canvases, and sends pointer events to the handlers that it meets.
class PointerDispatcher {
public:
    explicit PointerDispatcher(UiRaycaster& raycaster) : raycaster_(raycaster) {}

    /// Sends what this frame's input calls for.
    void Dispatch();

    const PointerEvent* LastEvent() const { return lastEvent_ ? &*lastEvent_ : nullptr; }
    SceneObject* Focused() const { return focused_.Get(); }
    void SetFocused(SceneObject* object);

private:
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        Ref<SceneObject> hovered;
    };

    void Follow(const Touch& touch);
    void Press(Gesture& gesture);
    void PressForPinch(Gesture& gesture);
    void Drag(Gesture& gesture);
    void Release(Gesture& gesture);
    void Hover(Gesture& gesture, SceneObject* object);
    void TurnWheel(float notches);

    UiRaycaster& raycaster_;
    std::vector<Gesture> gestures_;
    std::optional<PointerEvent> lastEvent_;
    Ref<SceneObject> focused_;
};
