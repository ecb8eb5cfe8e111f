#pragma once

#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

/// What lines and trails share: a flat band through a row of points, facing the viewer, whose width and colour change
/// evenly from its start to its end.
class RibbonRenderer : public Renderer {
public:
    Ref<Sprite> sprite;       ///< Stretched along the band, its left side at the start. With none the band is solid.
    float startWidth = 0.1f;  ///< In world units.
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }

protected:
    void DrawRibbon(DrawList& list, std::span<const Vector3> worldPoints) const;
};
