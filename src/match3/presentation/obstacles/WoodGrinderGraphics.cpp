/*
 * Turns and stretches a log to match its grinder, and runs the grinding particle and animation
 * while the length is changing. Direction and length are copied once on applying and then after
 * each event.
 */
#include "match3/presentation/obstacles/WoodGrinderGraphics.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

// Degrees counterclockwise from Right, the direction in which the log lies unturned. Right leaves
// the switch and gets 0.
float AngleOf(QuadDirectionEnum direction) {
    switch (direction) {
        case QuadDirectionEnum::Up:
            return 90;
        case QuadDirectionEnum::Left:
            return 180;
        case QuadDirectionEnum::Down:
            return 270;
        case QuadDirectionEnum::Right:
            break;
    }
    return 0;
}

}  // namespace

void WoodGrinderGraphics::HandleEnabled() {
    // A random offset keeps several grinders from running in step.
    anim->SetFloat("Offset", Random::Cosmetic().Value());
}

void WoodGrinderGraphics::Apply_Internal(WoodGrinder& grinder) {
    Listen(grinder.QuadDirectionSet, &WoodGrinderGraphics::UpdateDirection);
    Listen(grinder.LengthChanged, &WoodGrinderGraphics::UpdateLength);
    Listen(grinder.IsUpdatingLengthChanged, &WoodGrinderGraphics::OnIsUpdatingLengthChanged);
    Listen(grinder.Cleared, &WoodGrinderGraphics::OnCleared);
    // The direction and length may have been set before the listeners were added, so both are read
    // here.
    UpdateDirection(grinder);
    UpdateLength(grinder);
}

void WoodGrinderGraphics::UpdateDirection(WoodGrinder& grinder) {
    graphics->SetLocalAngle(AngleOf(grinder.QuadDirection()));
    // The particle is optional, and is given the log's rotation separately so that both point the
    // same way.
    if (particle) {
        particle->Object().SetLocalRotation(graphics->LocalRotation());
    }
}

void WoodGrinderGraphics::UpdateLength(WoodGrinder& grinder) {
    // Only the width changes: a length of 3 makes the sprite 3 wide and keeps its height.
    spriteRenderer->size.x = grinder.Length();
}

void WoodGrinderGraphics::OnIsUpdatingLengthChanged(WoodGrinder& grinder) {
    if (!particle) {
        return;
    }
    if (grinder.IsUpdatingLength()) {
        particle->Play();
    } else {
        particle->Stop();
    }
    anim->SetBool("Working", grinder.IsUpdatingLength());
}
