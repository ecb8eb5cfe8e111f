/*
 * Keeps a drawn stick in step with a drag input. Creation subscribes to the drag events and
 * records the resting anchors, the start sizes the parts to the stick's radius, and late in each
 * frame of a drag the parts follow the input's positions. The end of a drag restores the recorded
 * anchors.
 */
#include "kit/input/DragInputVisualizer.hpp"

#include "kit/input/DragInput.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Canvas.hpp"

namespace DrelkAssets::InputSystem {

void DragInputVisualizer::HandleCreated() {
    camera = Camera::Main();
    canvas = Object().FindInParents<::Canvas>();
    if (canvas) {
        canvasRectTransform = canvas->Object();
    }
    if (dragInput) {
        dragInput->DragStarted.Add(*this, &DragInputVisualizer::OnDragStarted);
        dragInput->DragFinished.Add(*this, &DragInputVisualizer::OnDragFinished);
    }
    // Read before a drag moves the part; one corner is enough, as SetAnchor takes a single point.
    if (background) {
        backgroundDefaultAnchor = background->Rect().AnchorMin();
    }
    if (center) {
        centerDefaultAnchor = center->Rect().AnchorMin();
    }
}

void DragInputVisualizer::HandleDestroyed() {
    if (dragInput) {
        dragInput->DragStarted.Remove(*this, &DragInputVisualizer::OnDragStarted);
        dragInput->DragFinished.Remove(*this, &DragInputVisualizer::OnDragFinished);
    }
}

void DragInputVisualizer::HandleStarted() {
    if (!dragInput || !canvasRectTransform) {
        return;
    }
    // The stick's radius is a share of the screen's height in pixels; the canvas may count in other units.
    const auto screenWidth = static_cast<float>(Screen::Width());
    const auto screenHeight = static_cast<float>(Screen::Height());
    // A canvas 1920 units wide on a 3840 by 2160 screen has half a unit per pixel, so a multiplier
    // of 0.05 gives a radius of 108 pixels and a diameter of 108 units.
    const float diameter =
        canvasRectTransform->Rect().Width() / screenWidth * dragInput->radiusMultiplier * screenHeight * 2;
    for (const Ref<SceneObject>& part : {center, background}) {
        if (part) {
            part->Rect().SetSize({diameter, diameter});
        }
    }
}

void DragInputVisualizer::HandleLateFrame() {
    // Once a drag has ended this leaves the parts alone, so the restored anchors are not
    // overwritten.
    if (!_isDragging || !dragInput) {
        return;
    }
    if (content) {
        content->SetActive(true);
    }
    if (background) {
        background->Rect().SetAnchor(ViewportPoint(dragInput->InitialMousePos()));
    }
    if (center) {
        center->Rect().SetAnchor(ViewportPoint(dragInput->MousePos()));
    }
    if (direction) {
        direction->SetUp(dragInput->Direction());
    }
}

// Starting only sets the flag, and the next late frame does the drawing; ending resets the parts
// here, because no late frame will. The content stays shown.
void DragInputVisualizer::SetIsDragging(bool isDragging) {
    _isDragging = isDragging;
    if (isDragging) {
        return;
    }
    if (background) {
        background->Rect().SetAnchor(backgroundDefaultAnchor);
    }
    if (center) {
        center->Rect().SetAnchor(centerDefaultAnchor);
    }
    if (direction) {
        direction->SetRotation(Quaternion());
    }
}

Vector2 DragInputVisualizer::ViewportPoint(Vector3 screenPoint) const {
    if (camera) {
        return Vector2(camera->ScreenToViewportPoint(screenPoint));
    }
    // Without a camera, pixel (960, 540) on a 1920 by 1080 screen becomes (0.5, 0.5).
    return Vector2(screenPoint) / Screen::Size();
}

}  // namespace DrelkAssets::InputSystem
