/*
 * Answers a projectile's events with effects, trails, relayed events, a drawn speed or a forced
 * death. The components look up the projectile or its mover on their own object when created; the
 * trail is a separate pooled object that is tied to one projectile until that one dies. Order
 * matters: Projectile::Create raises Created before the flight starts, and Projectile::Die
 * switches the object off, runs the finish callback and only then raises Died.
 */
#include "kit/projectiles/ProjectileCompanions.hpp"

#include "kit/projectiles/ProjectileApplier.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace DrelkAssets::DamageableSystem::Projectile {

using ProjectileType = ::DrelkAssets::DamageableSystem::Projectile::Projectile;

// --- Particles ---

void ProjectileParticleSpawner::HandleCreated() {
    projectile = Object().Get<ProjectileType>();
    projectile->Damaged().Add(*this, &ProjectileParticleSpawner::OnDamaged);
    projectile->Died.Add(*this, &ProjectileParticleSpawner::OnDied);
}

// Runs when the dying projectile is switched off, before the finish callback can move the instance
// to a new start.
void ProjectileParticleSpawner::HandleDisabled() {
    fellAt_ = Object().Position();
}

// The applier raises Damaged once for each target it hits, so an explosion that hits three targets
// sets off three effects.
void ProjectileParticleSpawner::OnDamaged() {
    lastDamagedTime = Time::Now();
    Spawn(damagedParticleTemplate, applyRadiusToDamagedParticle, Object().Position());
}

void ProjectileParticleSpawner::OnDied() {
    if (dontSpawnIfAlsoDamaged && Time::Now() == lastDamagedTime) {
        return;
    }
    // Switched on again, it is on its next flight already: its death shows where it was switched off.
    const Vector3 fellAt = Object().IsActiveInHierarchy() ? fellAt_ : Object().Position();
    Spawn(diedParticleTemplate, applyRadiusToDiedParticle, fellAt);
}

void ProjectileParticleSpawner::Spawn(const Ref<PooledParticleSystem>& particleTemplate, bool applyRadius,
                                      Vector3 position) {
    if (!particleTemplate) {
        return;
    }
    // Stays 1 when the applier is not an area one, so the effect is scaled to 1 even if the radius
    // was asked for.
    float radius = 1;
    if (applyRadius) {
        if (const auto* area = dynamic_cast<const ProjectileApplier_Area*>(&projectile->Applier())) {
            radius = area->Radius();
        }
    }
    PooledParticleSystem& effect = particleTemplate->Create(position);
    effect.Object().SetLocalScale(radius);
}

// --- Trail ---

Kit::ObjectFollower& ProjectileTrail::ObjectFollower() {
    if (!_objectFollower) {
        _objectFollower = Object().Get<Kit::ObjectFollower>();
    }
    return *_objectFollower;
}

ProjectileTrail& ProjectileTrail::Create(ProjectileType& followed) {
    auto& trail = dynamic_cast<ProjectileTrail&>(PooledParticleSystem::Create(followed.Object().Position()));
    trail.Initialize(followed);
    return trail;
}

// Lets go of the former projectile first; otherwise a reused trail could still hear that one's
// death and fade in the middle of its new flight.
void ProjectileTrail::Initialize(ProjectileType& followed) {
    LetGo();
    projectile = followed;
    ObjectFollower().SetTarget(followed.Object());
    followed.Died.Add(*this, &ProjectileTrail::OnProjectileDied);
}

void ProjectileTrail::Die() {
    StartRoutine(FadeOut());
}

void ProjectileTrail::HandleDestroyed() {
    LetGo();
}

void ProjectileTrail::OnProjectileDied() {
    // It stays where the projectile fell.
    ObjectFollower().SetTarget({});
    // Projectile::Die raises a copy of Died, so unsubscribing from within this handler does not
    // alter the list being raised.
    LetGo();
    Die();
}

void ProjectileTrail::LetGo() {
    if (projectile) {
        projectile->Died.Remove(*this, &ProjectileTrail::OnProjectileDied);
    }
    projectile = {};
}

Routine ProjectileTrail::FadeOut() {
    MyParticleSystem().Stop();
    co_await Until([this] { return !MyParticleSystem().IsAlive(); });
    Object().SetActive(false);
}

// --- Trail spawner ---

void ProjectileTrailSpawner::HandleCreated() {
    projectile = Object().Get<ProjectileType>();
    projectile->Created.Add(*this, &ProjectileTrailSpawner::OnCreated);
}

void ProjectileTrailSpawner::HandleDestroyed() {
    if (projectile) {
        projectile->Created.Remove(*this, &ProjectileTrailSpawner::OnCreated);
    }
}

// Comes after the projectile was put at its start position, so the trail begins there. A flight
// begun through Run alone raises no Created and gets no new trail.
void ProjectileTrailSpawner::OnCreated() {
    if (projectileTrailTemplate) {
        projectileTrailTemplate->Create(*projectile);
    }
}

// --- Listener ---

void ProjectileListener::HandleCreated() {
    projectile = Object().Get<ProjectileType>();
    // Lambdas cannot be named again for removal, so HandleDestroyed removes them by their owner.
    projectile->Created.Add(*this, [this] { onCreated.Raise(); });
    projectile->Damaged().Add(*this, [this] { onDamaged.Raise(); });
    projectile->Died.Add(*this, [this] { onDied.Raise(); });
}

void ProjectileListener::HandleDestroyed() {
    if (projectile) {
        projectile->Created.RemoveAll(*this);
        projectile->Damaged().RemoveAll(*this);
        projectile->Died.RemoveAll(*this);
    }
}

// --- Speed randomizer ---

void ProjectileSpeedRandomizer::HandleCreated() {
    mover = Object().Get<ProjectileMover>();
    defaultSpeed = mover->Speed();
}

void ProjectileSpeedRandomizer::HandleEnabled() {
    if (randomizeOnEnable) {
        RandomizeSpeed();
    }
}

void ProjectileSpeedRandomizer::HandleStarted() {
    if (randomizeOnStart) {
        RandomizeSpeed();
    }
}

void ProjectileSpeedRandomizer::RandomizeSpeed() {
    switch (mode) {
        case ModeEnum::value:
            mover->SetSpeed(Random::Range(speedRange.x, speedRange.y));
            return;
        case ModeEnum::multiplier:
            // Multiplies the speed saved at creation, not the current one, so repeated draws do
            // not compound: with 10 and a range of 0.5 to 1.5, the result stays between 5 and 15.
            mover->SetSpeed(Random::Range(multiplierRange.x, multiplierRange.y) * defaultSpeed);
            return;
    }
    // Reached only when the mode holds neither of the two named values.
    mover->SetSpeed(defaultSpeed);
}

// --- End-of-game killer ---

void ProjectileKillerOnGameFinished::HandleCreated() {
    projectile = Object().Get<ProjectileType>();
}

// Paired with HandleDisabled, so a projectile waiting switched off in its pool does not listen.
void ProjectileKillerOnGameFinished::HandleEnabled() {
    if (auto& manager = GameManagement::GameStateManager::Instance) {
        manager->GameStateChanged.Add(*this, &ProjectileKillerOnGameFinished::OnGameStateChanged);
    }
}

void ProjectileKillerOnGameFinished::HandleDisabled() {
    if (auto& manager = GameManagement::GameStateManager::Instance) {
        manager->GameStateChanged.Remove(*this, &ProjectileKillerOnGameFinished::OnGameStateChanged);
    }
}

void ProjectileKillerOnGameFinished::OnGameStateChanged(GameManagement::GameStateEnum state) {
    if (state == GameManagement::GameStateEnum::win || state == GameManagement::GameStateEnum::lose) {
        projectile->Die();
    }
}

}  // namespace DrelkAssets::DamageableSystem::Projectile
