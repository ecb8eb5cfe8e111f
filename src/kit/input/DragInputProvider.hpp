#pragma once

#include "kit/input/DragInput.hpp"
#include "platform/scene/Assets.hpp"

namespace DrelkAssets::InputSystem {

/// How components reach the scene's one drag input without a reference to it: the one in the scene, or a new one
/// made the first time somebody asks.
class DragInputProvider : public Asset {
public:
    /// Optional: what a new drag input is made from.
    Ref<InputSystem::DragInput> template_;
    Ref<InputSystem::DragInput> _instance;

    /// The one in use while it lives; else the first in the open scene; else a new one, from the template when there
    /// is one, or else on a new object named "DragInput".
    InputSystem::DragInput& DragInput();
};

}  // namespace DrelkAssets::InputSystem
