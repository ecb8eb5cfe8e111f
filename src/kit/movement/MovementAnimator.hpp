#pragma once

#include "kit/movement/Movement.hpp"

#include <string>

class Animator;

namespace DrelkAssets::Navigation {

/// Tells an animation controller, after every frame's moves, whether the mover on its own object walks and how fast,
/// so that the legs keep pace with the ground. A stunned walker may still tread on the spot at `minSpeedRatio`.
class MovementAnimator : public Component {
public:
    /// The flag that shows walking; blank leaves it alone.
    std::string movingParameter;
    /// The number that carries the walking pace; blank leaves it alone.
    std::string speedParameter;
    /// The least share of its speed that is passed on, however slowed the mover is.
    float minSpeedRatio = 0;
    /// The pace of the animation for each unit a second of the mover's speed.
    float animationSpeedPerUnitSpeed = 1;
    /// Found on its own object when this is created.
    Ref<Movement> movement;

    /// The controller to drive.
    virtual ::Animator& Animator() const = 0;

protected:
    void HandleCreated() override;
    void HandleLateFrame() override;
};

/// Drives a controller that the scene hands it.
class GenericMovementAnimator : public MovementAnimator {
public:
    Ref<::Animator> animator;

    ::Animator& Animator() const override { return *animator; }
};

}  // namespace DrelkAssets::Navigation
