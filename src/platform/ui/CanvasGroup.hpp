#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/RaycastFilter.hpp"

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public Component, public IRaycastFilter {
public:
    float alpha = 1;
    /// When false the controls below do nothing, though they still catch the pointer.
    bool interactable = true;
    bool blocksRaycasts = true;

    bool IsRaycastLocationValid(Vector2, const Camera*) override { return blocksRaycasts; }
};
