/*
 * Turns the frame's touches and wheel movement into calls on pointer handlers. Dispatch passes
 * each touch to Follow, which keeps one gesture per finger from Began to Ended, refreshes what
 * lies under it, and then presses, drags or releases. A press picks the gesture's targets by
 * bubbling up from the hit object; after that they are only sent to or cleared, not searched for
 * again. An empty target means that there is nobody to tell, and Send skips it.
 */
#include "platform/ui/PointerDispatcher.hpp"

#include "platform/core/Failures.hpp"
#include "platform/ui/EnabledComponents.hpp"

namespace {

/// The nearest object from `object` upwards that handles this kind of event.
template <class Handler>
SceneObject* Bubble(SceneObject* object) {
    // An inactive object or a disabled handler does not stop the search. It runs on past the root
    // and gives null when nothing matches.
    while (object && !(object->IsActiveInHierarchy() && FindEnabled<Handler>(*object))) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!target) {
        return;
    }
    const SceneObject& object = *target;
    // The object is checked again before each handler, because an earlier one may have deactivated
    // it.
    ForEachEnabled<Handler>(object, [&](Handler& handler) {
        if (object.IsActiveInHierarchy()) {
            Failures::Guard([&] { (handler.*method)(args...); }, [&] { return object.Path(); });
        }
    });
}

// False when either is null. Hover relies on this: moving to nothing exits the whole chain of
// parents.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    return object && ancestor && object->IsWithin(*ancestor);
}

}  // namespace

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
    }
    if (Input::WheelDelta() != 0) {
        TurnWheel(Input::WheelDelta());
    }
}

void PointerDispatcher::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        gestures_.emplace_back().event = {
            .finger = touch.id, .pressPosition = touch.position, .isWheelPinch = touch.isWheelPinch};
    }
    const auto gesture = std::ranges::find(gestures_, touch.id, [](const Gesture& each) { return each.event.finger; });
    if (gesture == gestures_.end()) {
        return;  // It came down before there was any canvas.
    }
    PointerEvent& event = gesture->event;
    // The event lives in the gesture and is updated in place, so the press position, the press hit
    // and the drag flag carry over from frame to frame.
    event.position = touch.position;
    event.delta = touch.delta;
    // A pinch of the wheel belongs to what is under the mouse when it begins, wherever its two fingers reach, and
    // nothing follows them: casting for them again each frame would find what nobody asks for.
    if (!touch.isWheelPinch || touch.phase == TouchPhase::Began) {
        event.currentHit = raycaster_.CastForTopmost(touch.isWheelPinch ? Input::PointerPosition() : touch.position);
    }
    if (touch.phase == TouchPhase::Began) {
        event.pressHit = event.currentHit;
    }
    if (!touch.isWheelPinch) {
        // Copied before the press, drag or release below, so a drag that begins in this frame is
        // not yet marked in the copy.
        lastEvent_ = event;
        Hover(*gesture, event.currentHit.object.Get());
    }

    if (touch.phase == TouchPhase::Began) {
        touch.isWheelPinch ? PressForPinch(*gesture) : Press(*gesture);
    } else if (touch.phase == TouchPhase::Moved) {
        Drag(*gesture);
    } else if (touch.phase == TouchPhase::Ended) {
        Release(*gesture);
        // Erased only after Release, whose handlers are passed a reference to the event inside the
        // gesture.
        gestures_.erase(gesture);
    }
}

void PointerDispatcher::Press(Gesture& gesture) {
    SceneObject* hit = gesture.event.pressHit.object.Get();
    gesture.clickTarget = Bubble<IPointerClickHandler>(hit);
    gesture.dragTarget = Bubble<IDragHandler>(hit);
    SceneObject* downTarget = Bubble<IPointerDownHandler>(hit);
    // Without a handler for the press itself, the click target counts as pressed, so that it can
    // still hear of the release.
    gesture.pressTarget = downTarget ? downTarget : gesture.clickTarget.Get();
    // A press on the focused object or inside it keeps the focus; one elsewhere, or on nothing,
    // drops it. This comes before OnPointerDown, so a handler can take the focus there without
    // losing it again at once.
    if (!IsWithin(hit, focused_.Get())) {
        SetFocused(nullptr);
    }
    Send(gesture.pressTarget, &IPointerDownHandler::OnPointerDown, gesture.event);
    Send(gesture.dragTarget, &IDragHandler::OnDragArmed, gesture.event);
}

void PointerDispatcher::PressForPinch(Gesture& gesture) {
    SceneObject* target = Bubble<IDragHandler>(gesture.event.pressHit.object.Get());
    // Only the nearest drag handler is asked. If it declines, the targets stay empty and the rest
    // of the pinch sends nothing.
    if (target && FindEnabled<IDragHandler>(*target)->TakesWheelPinch()) {
        gesture.pressTarget = target;
        gesture.dragTarget = target;
        Send(gesture.pressTarget, &IPointerDownHandler::OnPointerDown, gesture.event);
    }
}

void PointerDispatcher::Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    // Looked up anew on each move, since the handler may have been disabled since the press.
    const IDragHandler* handler = gesture.dragTarget ? FindEnabled<IDragHandler>(*gesture.dragTarget) : nullptr;
    // The straight distance from the press counts, not the path travelled. With a threshold of 10,
    // a press at (100, 100) becomes a drag at (106, 108), as 6 and 8 make 10.
    if (handler && !event.isDragging &&
        glm::distance(event.position, event.pressPosition) >= handler->DragThreshold()) {
        event.isDragging = true;
        Send(gesture.dragTarget, &IDragHandler::OnBeginDrag, event);
        // A list that starts to scroll takes the finger away from the button that it came down on.
        if (gesture.pressTarget != gesture.dragTarget) {
            Send(std::exchange(gesture.pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        // A drag on the click target itself leaves the click possible.
        if (gesture.clickTarget != gesture.dragTarget) {
            gesture.clickTarget = nullptr;
        }
    }
    // Not an else: the frame that begins the drag also sends its first OnDrag.
    if (event.isDragging) {
        Send(gesture.dragTarget, &IDragHandler::OnDrag, event);
    }
}

void PointerDispatcher::Release(Gesture& gesture) {
    const PointerEvent& event = gesture.event;
    // Decided before OnPointerUp, whose handlers may change what is active. Two empty targets
    // compare equal too, but then Send has nobody to call.
    const bool isClick = gesture.clickTarget == Bubble<IPointerClickHandler>(event.currentHit.object.Get());
    Send(gesture.pressTarget, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Send(gesture.clickTarget, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.isDragging) {
        Send(gesture.dragTarget, &IDragHandler::OnEndDrag, event);
    }
    Hover(gesture, nullptr);
}

void PointerDispatcher::Hover(Gesture& gesture, SceneObject* object) {
    SceneObject* previous = std::exchange(gesture.hovered, object).Get();
    // Climbs only to the first parent that also holds the new object. Going from one button to
    // another in the same panel exits the first and enters the second, and the panel hears
    // nothing.
    for (SceneObject* left = previous; left && !IsWithin(object, left); left = left->Parent()) {
        Send(left, &IPointerHoverHandler::OnPointerExit, gesture.event);
    }
    for (SceneObject* entered = object; entered && !IsWithin(previous, entered); entered = entered->Parent()) {
        Send(entered, &IPointerHoverHandler::OnPointerEnter, gesture.event);
    }
}

void PointerDispatcher::TurnWheel(float notches) {
    const UiHit hit = raycaster_.CastForTopmost(Input::PointerPosition());
    Send(Bubble<IWheelHandler>(hit.object.Get()), &IWheelHandler::OnWheel, notches);
}

void PointerDispatcher::SetFocused(SceneObject* object) {
    if (focused_.Get() != object) {
        // The new focus is stored before the old one is told, so a handler that asks for the focus
        // already sees the new object.
        Send(std::exchange(focused_, object), &IFocusHandler::OnFocusLost);
    }
}
