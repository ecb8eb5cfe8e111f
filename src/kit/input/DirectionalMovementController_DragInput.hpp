#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::InputSystem {
class DragInput;
class DragInputProvider;
}  // namespace DrelkAssets::InputSystem

namespace DrelkAssets::Navigation {

class DirectionalMovement;

/// Walks the mover on its object by the scene's drag input: the way the finger pulls, as fast as it pulls. It takes
/// hold of the input as it starts, and can let go of it and take it again.
class DirectionalMovementController_DragInput : public Component {
public:
    Ref<InputSystem::DragInputProvider> inputProvider;
    /// Taken from the provider when first connecting.
    Ref<InputSystem::DragInput> dragInput;
    /// Found when created.
    Ref<DirectionalMovement> movement;

    bool InputConnected() const { return _inputConnected; }
    /// Letting go stops the mover at once.
    void SetInputConnected(bool connected);

protected:
    void HandleCreated() override;
    void HandleStarted() override;

private:
    void OnDragStarted() {}
    void OnDragging();
    void OnDragFinished();

    bool _inputConnected = false;
};

}  // namespace DrelkAssets::Navigation
