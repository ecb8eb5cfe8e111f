#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

class Camera;
class Graphic;
class SceneObject;

/// A graphic under a screen point. All three are empty where there is none.
struct UiHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    /// None on an overlay canvas.
    Ref<Camera> camera;
};

/// One finger's gesture so far, in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    UiHit pressHit;
    UiHit currentHit;
    bool isDragging = false;
    /// One of the two fingers that stand for the mouse wheel. They go only to objects that take drags, and never click.
    bool isWheelPinch = false;
};

// A component hears of the pointer by implementing some of these. An event bubbles from the graphic that was hit up to
// the first object with an enabled handler for it, and every such handler of that object is called.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Sent to the object that took the press, wherever the finger lifts; or earlier, when another one takes the drag.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// A press and a release on the same object, which no other object has turned into a drag.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Sent to every object that a finger comes over or leaves, counting its descendants as part of it.
class IPointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

class IDragHandler {
public:
    /// At the press that may become a drag.
    virtual void OnDragArmed(const PointerEvent&) {}
    /// Once the finger is `DragThreshold` pixels from where it came down.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame of the drag in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual float DragThreshold() const { return 10; }
    /// Those that say no are passed over by the wheel's pinch.
    virtual bool TakesWheelPinch() const { return true; }

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive notches are away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Told when its object stops being `UiEvents::Focused()`.
class IFocusHandler {
public:
    virtual void OnFocusLost() = 0;

protected:
    ~IFocusHandler() = default;
};
