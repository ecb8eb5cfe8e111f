#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <limits>

/// The base of what the player operates. It knows whether it is usable and whether a finger is on it, and has no look
/// of its own: it needs a graphic on or below its object to be hit, and themes animate it from its two events.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    Event<bool> PressedChanged;
    Event<bool> InteractableChanged;

    /// The control's own switch.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Whether it answers now: it is interactable, active and enabled, and no canvas group above has locked it.
    bool IsUsable() const;
    /// Whether the finger that came down on it is still over it.
    bool IsPressed() const { return isPressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void HandleDisabled() override;

private:
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    void SetPressed(bool isPressed);
    void LetGo();

    bool interactable_ = true;
    bool isPressed_ = false;
    int finger_ = kNoFinger;
};
