#pragma once

#include "platform/core/Color.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/LayoutSource.hpp"

#include <cstdint>
#include <optional>

class Canvas;
class DrawList;
class Material;

/// Something that a canvas draws in its object's rectangle, and that the pointer can hit there. Parents are drawn
/// before their children, and earlier children before later ones.
class Graphic : public Component, public ILayoutSource {
public:
    Color color;
    /// None is the standard look.
    Ref<Material> material;
    /// Whether it catches the pointer. It does so even while it is fully transparent.
    bool raycastTarget = true;
    /// How far beyond its rectangle it still catches the pointer, for things smaller than a fingertip.
    float raycastMargin = 0;

    UiRect& Rect() const { return Object().Rect(); }
    /// The nearest canvas on or above its object.
    Canvas* FindCanvas() const;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Adds its triangles, which `place` takes from its object's space to the space that its canvas draws in: the
    /// world, or for a screen canvas the space of its root. `opacity` is that of the canvas groups above it, and
    /// multiplies the alpha of `color`. Called once or more a frame while it shows, so it should not allocate.
    virtual void Draw(DrawList& list, const Matrix4& place, float opacity) = 0;

    float PreferredSize(Axis axis) override { return Rect().Size()[axis]; }

    /// Whether it would now draw what it drew when it last remembered its drawing, were its place, its rectangle and
    /// the opacity above it the same. A canvas that keeps what it drew asks this of each of its graphics.
    virtual bool DrawsAsRemembered() = 0;
    virtual void RememberDrawing() = 0;
    /// Asks for some of what `DrawsAsRemembered` reads beyond the graphic itself to be brought into the cache. It is
    /// called some graphics ahead of its turn, once the graphic has been fetched, and the turn may never come: it only
    /// reads. By default it asks for nothing.
    virtual void PrefetchLook() const {}
    /// Where all that it draws lies in its object's space, whatever its look, for as long as its rectangle stays as
    /// it is; none where that cannot be told. A canvas does not ask again what lies out of sight. A graphic that gives
    /// one asks `DrawList::CanShow` of a part of it before drawing, for a shader may place its vertices anywhere.
    virtual std::optional<Rectangle> Extent() const { return std::nullopt; }

protected:
    /// What every graphic draws from.
    struct CommonLook {
        Color color;
        /// What its material's `LookEdition` says; none for the standard look.
        std::uint64_t material = 0;
        bool operator==(const CommonLook&) const = default;
    };

    CommonLook PresentCommonLook() const;

    /// Its rectangle, widened to hold the origin of its object's space: what is drawn reaches the screen with roundings
    /// that grow with how far the origin lies, and `DrawList::MayShow` widens a box by a share of its own coordinates.
    Rectangle BoundsWithOrigin() const;

    static std::uint64_t EditionOf(const Sprite* sprite) { return sprite ? sprite->LookEdition() : 0; }
};
