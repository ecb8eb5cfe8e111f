/*
 * Passes the drag input's events on to a mover: starting subscribes the handlers, each Dragging
 * event copies direction and ratio into the mover, and the end of a drag or a disconnect zeroes
 * the direction. The mover is looked up on creation, before a drag event can need it.
 */
#include "kit/input/DirectionalMovementController_DragInput.hpp"

#include "kit/input/DragInput.hpp"
#include "kit/input/DragInputProvider.hpp"
#include "kit/movement/Movement.hpp"
#include "platform/scene/SceneObject.hpp"

namespace DrelkAssets::Navigation {

using Controller = DirectionalMovementController_DragInput;

void Controller::HandleCreated() {
    movement = Object().Find<DirectionalMovement>();
}

void Controller::HandleStarted() {
    if (!_inputConnected) {
        SetInputConnected(true);
    }
}

void Controller::SetInputConnected(bool connected) {
    // A repeated connect would otherwise add the three handlers a second time.
    if (connected == _inputConnected) {
        return;
    }
    _inputConnected = connected;
    if (connected) {
        if (!dragInput) {
            dragInput = inputProvider->DragInput();
        }
        dragInput->DragStarted.Add(*this, &Controller::OnDragStarted);
        dragInput->DragFinished.Add(*this, &Controller::OnDragFinished);
        dragInput->Dragging.Add(*this, &Controller::OnDragging);
        return;
    }
    if (dragInput) {
        dragInput->DragStarted.Remove(*this, &Controller::OnDragStarted);
        dragInput->DragFinished.Remove(*this, &Controller::OnDragFinished);
        dragInput->Dragging.Remove(*this, &Controller::OnDragging);
    }
    // With the handlers gone, no later event would end a walk in progress.
    movement->SetMovementDirection(Vector3(0));
}

void Controller::OnDragging() {
    // The drag sets the speed ratio outright, over whatever a lasting effect had made of it.
    movement->SetMovementDirection(dragInput->Direction());
    movement->SetLinearSpeedRatio(dragInput->Ratio());
}

// Only the direction is zeroed; the speed ratio is left as it was.
void Controller::OnDragFinished() {
    movement->SetMovementDirection(Vector3(0));
}

}  // namespace DrelkAssets::Navigation
