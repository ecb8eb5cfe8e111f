#include "framework/placement/AnimationLoopRandomizer.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Random.hpp"

namespace DrelkAssets::Utilities {

void AnimationLoopRandomizer::HandleEnabled() {
    StartRoutine(Repeat(), RoutineEnds::WhenDisabled);
}

void AnimationLoopRandomizer::HandleDisabled() {
    // When the whole object goes off, the player stops by itself, and also puts a half-played clip back to rest.
    if (animation && animation->IsActiveAndEnabled()) {
        animation->Stop();
    }
}

Routine AnimationLoopRandomizer::Repeat() {
    while (true) {
        co_await Seconds(Random::Cosmetic().Range(intervalRange.x, intervalRange.y));
        animation->Play();
        co_await Seconds(animation->Length());
    }
}

}  // namespace DrelkAssets::Utilities
