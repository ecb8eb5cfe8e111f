#pragma once

#include "platform/ui/PointerEvent.hpp"

#include <vector>

/// The interface's event system. It turns touches into pointer events by itself, each frame before the frame step.
namespace UiEvents {

/// Replaces `hits` by every graphic that catches the pointer at a screen point, topmost first.
void RaycastAll(Vector2 screenPoint, std::vector<UiHit>& hits);
/// The topmost of them.
UiHit Raycast(Vector2 screenPoint);
/// Whether any graphic catches the primary pointer where it is now.
bool IsPointerOverUi();

/// The gesture of the finger that was handled last, as it stood then; null before the first touch.
const PointerEvent* LastPointerEvent();

/// The object that has the keyboard. A press anywhere else takes it away.
SceneObject* Focused();
void SetFocused(SceneObject* object);

}  // namespace UiEvents
