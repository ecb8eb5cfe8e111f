#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <optional>

/// Lets the player drag and fling `content` behind a window. Past its ends the content gives like rubber and springs
/// back. It runs on real time. Put a `RectMask` and a graphic that catches the pointer on the viewport.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    /// A child of the viewport. When it is the smaller of the two, its pivot says where it rests.
    Ref<SceneObject> content;
    /// None is the scroll view's own object.
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// The share of a fling's speed that is left after one second.
    float decelerationRate = 0.135f;
    /// About how many seconds the content takes to spring back.
    float elasticity = 0.1f;

    SceneObject& Viewport() const { return viewport ? *viewport : Object(); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    /// Lays the content out first, and ends any movement. Only the axes that scroll are moved.
    void SetNormalizedPosition(Vector2 position);
    void ScrollToTop() { SetNormalizedPosition({NormalizedPosition().x, 1}); }
    /// Brings a descendant of the content as near to the middle of the viewport as the content's ends allow.
    void CenterOn(const SceneObject& target);
    void StopMovement() { velocity_ = {}; }
    /// In the viewport's units per second.
    Vector2 Velocity() const { return velocity_; }

    void HandleLateFrame() override;
    void HandleDisabled() override;
    void OnDragArmed(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool TakesWheelPinch() const override { return false; }
    void OnWheel(float notches) override;

private:
    /// The content's anchored positions that show its two far corners.
    struct Range {
        Vector2 low;
        Vector2 high;

        Vector2 Clamp(Vector2 position) const { return glm::clamp(position, low, high); }
    };

    struct Drag {
        int finger;
        Vector2 startPoint;
        Vector2 startPosition;
    };

    Range RestingRange() const;
    Vector2 Position() const;
    void MoveTo(Vector2 position);
    void Coast(float seconds);

    std::optional<Drag> drag_;
    Vector2 velocity_;
    Vector2 lastPosition_;
};
