/*
 * Copies the mover's state into the controller's two named parameters each late frame, skipping a
 * blank name.
 */
#include "kit/movement/MovementAnimator.hpp"

#include "platform/animation/Animator.hpp"

#include <algorithm>
#include <cctype>

namespace DrelkAssets::Navigation {

namespace {

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void MovementAnimator::HandleCreated() {
    movement = Object().Find<Movement>();
}

void MovementAnimator::HandleLateFrame() {
    if (!IsBlank(movingParameter)) {
        Animator().SetBool(movingParameter, movement->IsMoving());
    }
    if (!IsBlank(speedParameter)) {
        // The floor holds for the ratio alone: a ratio of 0, a floor of 0.2 and a speed of 5 send
        // 1 at the default scale.
        const float ratio = std::max(minSpeedRatio, movement->LinearSpeedRatio());
        Animator().SetFloat(speedParameter, ratio * animationSpeedPerUnitSpeed * movement->LinearSpeed());
    }
}

}  // namespace DrelkAssets::Navigation
