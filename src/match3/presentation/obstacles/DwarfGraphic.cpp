/*
 * Gives the dwarf its effect on reaching the bottom, and animates the owl and its branch from the
 * dwarf's fall speed, which the animator reads late in each frame.
 */
#include "match3/presentation/obstacles/DwarfGraphic.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/core/Random.hpp"

void DwarfGraphic::Apply_Internal(Dwarf& content) {
    dwarf = content;
    Listen(content.ReachedBottom, &DwarfGraphic::OnReachedBottom);
}

void DwarfGraphic::OnReachedBottom() {
    Fx::Play(sfx);
    SpawnUpright(reachedBottomParticleTemplate, dwarf->Object());
}

void DwarfFallAnimator::HandleEnabled() {
    // Set before the owl is animated, since that reads the flag to choose between idling and
    // flapping.
    currentFall = false;
    AnimateOwl();
}

void DwarfFallAnimator::HandleLateFrame() {
    const bool isFalling = host->FallSpeed() > 0;
    // Stores the new state and compares it with the old, so the clips start only on the frame of a
    // change.
    if (std::exchange(currentFall, isFalling) != isFalling) {
        branchAnim->Rewind();
        branchAnim->Play(isFalling ? "Branch_deactive" : "Branch_activate");
        AnimateOwl();
    }
}

void DwarfFallAnimator::AnimateOwl() {
    constexpr float kFlappingSpeed = 2.5f;
    // A random start keeps several owls from moving in step.
    const float startTime = Random::Cosmetic().Value();
    owlAnim->SetAnimation(0, currentFall ? Drop : idle, /*loop=*/true, startTime, currentFall ? kFlappingSpeed : 1);
}
