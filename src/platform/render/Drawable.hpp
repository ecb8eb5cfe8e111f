#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Sorting.hpp"

class Camera;

/// Something that is sorted and drawn as one while it is enabled: a renderer, or a whole canvas. A subclass that
/// overrides `HandleEnabled` or `HandleDisabled` calls these too.
class Drawable : public Sortable {
public:
    /// Whether sprite masks cut it.
    MaskInteraction maskInteraction = MaskInteraction::None;

    /// Asked once for each camera, and then with none for the overlay, which lies on top of all cameras and whose world
    /// units are screen pixels. By default it shows in each camera that sees its object's layer.
    virtual bool ShowsIn(const Camera* camera) const;
    /// Adds its triangles, in world space. It may be called any number of times in a frame, or never.
    virtual void Draw(DrawList& list) = 0;
    /// Asks for what drawing it reads first to be brought into the cache. It is called some drawables ahead of its
    /// turn, once the drawable itself has been fetched; by default it asks for its object.
    virtual void Prefetch() const;

    void HandleEnabled() override { seat_.Take(); }
    void HandleDisabled() override { seat_.Leave(); }

private:
    Roster<Drawable>::Seat seat_{*this};
};
