/*
 * What graphics share to find their canvas, compare their look and bound their drawing.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/render/Material.hpp"
#include "platform/ui/Canvas.hpp"

Canvas* Graphic::FindCanvas() const {
    return Object().FindInParents<Canvas>();
}

Graphic::CommonLook Graphic::PresentCommonLook() const {
    const Material* look = material.Get();
    return {color, look ? look->LookEdition() : 0};
}

// Bounds from (10, 10) to (30, 20) become (0, 0) to (30, 20).
Rectangle Graphic::BoundsWithOrigin() const {
    const Rectangle& bounds = Rect().Bounds();
    const Vector2 min = glm::min(bounds.min, Vector2(0));
    return {min, glm::max(bounds.Max(), Vector2(0)) - min};
}
