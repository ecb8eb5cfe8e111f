#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/RaycastFilter.hpp"

class DrawList;

/// Cuts the descendants of its object as they are drawn. A canvas that overrides sorting escapes it.
class Clipper : public Component {
public:
    /// Whether the graphics of the clipper's own object are drawn.
    virtual bool ShowsOwnGraphic() const { return true; }
    /// `place` takes its object's space to the space that its canvas draws in, as for a graphic.
    virtual void BeginClip(DrawList& list, const Matrix4& place) = 0;
    virtual void EndClip(DrawList& list) = 0;
};

/// Shows its descendants only inside its rectangle, which must be upright on the screen. The cheapest of the masks.
class RectMask : public Clipper, public IRaycastFilter {
public:
    void BeginClip(DrawList& list, const Matrix4& place) override;
    void EndClip(DrawList& list) override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
};

/// Shows its descendants only where the graphic of its own object is solid.
class Mask : public Clipper, public IRaycastFilter {
public:
    bool showMaskGraphic = true;

    void DrawShape(DrawList& list, const Matrix4& place);

    bool ShowsOwnGraphic() const override { return showMaskGraphic; }
    void BeginClip(DrawList& list, const Matrix4& place) override;
    void EndClip(DrawList& list) override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
};

/// Punches holes into its descendants: one in the shape of each active `Mask` below `holes`.
class CutoutMask : public Clipper {
public:
    Ref<SceneObject> holes;

    void BeginClip(DrawList& list, const Matrix4& place) override;
    void EndClip(DrawList& list) override;
};
