#pragma once

#include "platform/render/Roster.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/LayoutSource.hpp"

/// A component that sizes its own rectangle or places its children. Every enabled one does so after each frame's late
/// step, parents first, so its settings are plain fields that may change at any time.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;
    /// On one object, those that size the object itself go before those that place its children.
    virtual bool SizesOwnRect() const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override { seat_.Leave(); }

private:
    Roster<LayoutController>::Seat seat_{*this};
};

namespace Layout {

/// Lays out the active part of a subtree now, for code that needs positions before the frame is over.
void Rebuild(SceneObject& root);

/// What the object's layout sources ask for, or else its present size.
float PreferredSize(SceneObject& object, Axis axis);

}  // namespace Layout

/// Overrules what a layout group would make of its object.
class LayoutElement final : public Component, public ILayoutSource {
public:
    /// The group leaves the object alone.
    bool ignoreLayout = false;
    /// Below zero leaves that axis to the object's other layout sources.
    Vector2 preferredSize{-1, -1};
    /// In a row or column that controls its children's length: this child's weight when the room that is left over, or
    /// missing, is shared out.
    float flexible = 0;

    float PreferredSize(Axis axis) override { return preferredSize[axis]; }
    int LayoutPriority() const override { return 2; }
};
