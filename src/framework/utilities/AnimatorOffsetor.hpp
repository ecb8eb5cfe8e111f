#pragma once

#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

/// Starts the looping animation of its object at a random phase, so that copies of it do not move in step.
class AnimatorOffsetor : public Component {
public:
    /// A float parameter of the animator; see `AnimatorState::PhaseFrom`.
    std::string targetParam;

    void HandleEnabled() override { Object().Get<Animator>().SetFloat(targetParam, Random::Cosmetic().Value()); }
};
