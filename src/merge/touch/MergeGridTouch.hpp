#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <vector>

/// Everything that catches the pointer at one point of the screen, topmost first.
using MergeTouchHits = std::vector<UiHit>;

/// The one surface through which all touches on the map come in. It follows the first finger, and reports what lies
/// under it along with its place in screen pixels.
class MergeGridTouch : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Event<const MergeTouchHits&, Vector3> OnTouchStartEvent;
    Event<const MergeTouchHits&, Vector3> OnTouchContinueEvent;
    Event<const MergeTouchHits&, Vector3> OnTouchEndEvent;
    /// In every frame in which the finger is down.
    Event<const MergeTouchHits&, Vector3> OnTouchHoldEvent;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void HandleLateFrame() override;

private:
    bool IsFollowing(const PointerEvent& event) const { return isPointerDown && event.finger == finger_; }
    void LookUnder(const PointerEvent& event);

    MergeTouchHits raycastResults;
    bool isPointerDown = false;
    Vector3 pointerPosition;
    int finger_ = 0;
};
