/*
 * Runs a projectile's flight as a routine that advances one step a frame. Move stores the start
 * and the target getter, then waits for the variant's Move_Internal, which reads both back through
 * the base class. The getter is called anew for each step towards the target, so a moving one is
 * followed. HandleCreated must run first, since the body and the flight are reached through the
 * projectile that it looks up.
 */
#include "kit/projectiles/ProjectileMover.hpp"

#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"

namespace DrelkAssets::DamageableSystem::Projectile {

void ProjectileMover::HandleCreated() {
    projectile_ = Object().Get<::DrelkAssets::DamageableSystem::Projectile::Projectile>();
}

Routine ProjectileMover::Move(Vector3 startPosition, TargetGetter getTargetPosition) {
    // Taken before the wait, so that a flight that ended in the meantime, even if another has
    // begun since, is told apart and raises nothing.
    const int flight = Projectile().Flight();
    getTargetPosition_ = std::move(getTargetPosition);
    startPosition_ = startPosition;
    co_await Move_Internal();
    if (!Projectile().IsFlying(flight)) {
        co_return;
    }
    TargetReached.Raise();
    // An applier that heard the arrival may have ended the flight already; a second death would end the next one.
    if (dieOnMoveFinished && Projectile().IsFlying(flight)) {
        Projectile().Die();
    }
}

void ProjectileMover::FaceDirection(Vector3 direction) {
    Body().SetForward(direction);
}

SceneObject& ProjectileMover::Body() const {
    return Projectile().Object();
}

bool ProjectileMover::IsAt(Vector3 position, Vector3 target) {
    const Vector3 apart = target - position;
    // Comparing squares spares a square root: 1e-10 squared means closer than 0.00001 units.
    return glm::dot(apart, apart) < kAtTargetSqrDistance;
}

void ProjectileMover::StepTowards(Vector3 goal) {
    const Vector3 position = Math::MoveTowards(Body().Position(), goal, speed * Time::Delta());
    Body().SetPosition(position);
    FaceDirection(goal - position);
}

Routine ProjectileMover_Linear::Move_Internal() {
    Body().SetPosition(StartPosition());
    while (!IsAt(Body().Position(), CurrentTarget())) {
        StepTowards(CurrentTarget());
        co_await NextFrame();
    }
}

Routine ProjectileMover_Boomerang::Move_Internal() {
    Body().SetPosition(StartPosition());
    while (!IsAt(Body().Position(), CurrentTarget())) {
        StepTowards(CurrentTarget());
        co_await NextFrame();
    }
    // Back to where the flight began, not to where the thrower stands now.
    while (!IsAt(Body().Position(), StartPosition())) {
        StepTowards(StartPosition());
        co_await NextFrame();
    }
}

Routine ProjectileMover_Arc::Move_Internal() {
    const Vector3 start = StartPosition();
    Body().SetPosition(start);
    FaceDirection(CurrentTarget() - start);
    // Timed once, by the straight way; a flight of no length is over at once.
    const float distance = glm::length(CurrentTarget() - start);
    const float duration = distance > 0 ? distance / speed : 0;
    const float startTime = Time::Now();
    for (;;) {
        const Vector3 previous = Body().Position();
        const float t = Math::Progress(Time::Now() - startTime, duration);
        const Vector3 target = CurrentTarget();
        // The curve reaches only half of this height: with maxHeight 2 it passes 1 unit above the
        // midpoint at t 0.5, where the control point weighs one half.
        const Vector3 control = (start + target) * 0.5f + Math::kUp * maxHeight;
        const Vector3 position =
            Math::LerpUnclamped(Math::LerpUnclamped(start, control, t), Math::LerpUnclamped(control, target, t), t);
        Body().SetPosition(position);
        // On a first pass at t 0 nothing has moved, so the facing set before the loop stands.
        FaceDirection(position - previous);
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace DrelkAssets::DamageableSystem::Projectile
