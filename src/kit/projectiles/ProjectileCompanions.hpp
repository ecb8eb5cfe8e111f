#pragma once

#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "platform/scene/Component.hpp"

// Optional parts of a projectile template that follow its projectile's events: particles, a trail, a relay to the
// scene's wiring, a random speed, and a death when the game is over.

namespace Kit {
class ObjectFollower;
}

namespace DrelkAssets::DamageableSystem::Projectile {

/// Sets off a particle effect where the projectile hits and where it dies, as big as an area's radius if asked.
class ProjectileParticleSpawner : public Component {
public:
    Ref<PooledParticleSystem> damagedParticleTemplate;
    bool applyRadiusToDamagedParticle = false;
    Ref<PooledParticleSystem> diedParticleTemplate;
    bool applyRadiusToDiedParticle = false;
    /// No death effect for a projectile that dies in the frame of a hit: the hit's effect shows already.
    bool dontSpawnIfAlsoDamaged = false;
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile;
    /// Game time of the last hit.
    float lastDamagedTime = -1;

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    void OnDamaged();
    void OnDied();
    void Spawn(const Ref<PooledParticleSystem>& particleTemplate, bool applyRadius, Vector3 position);

    /// Where the projectile was last switched off: a callback may send it off again before its death is heard.
    Vector3 fellAt_{0, 0, 0};
};

/// A particle trail that follows a projectile, stays where it died and fades there, then goes back to its pool.
class ProjectileTrail : public PooledParticleSystem {
public:
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile;

    Kit::ObjectFollower& ObjectFollower();

    /// Called on the template: a trail from its pool, cleared, on its way after `projectile`.
    ProjectileTrail& Create(::DrelkAssets::DamageableSystem::Projectile::Projectile& projectile);
    void Initialize(::DrelkAssets::DamageableSystem::Projectile::Projectile& projectile);
    /// Stops emitting, and returns to the pool once the last particle is gone.
    void Die();

    void HandleDestroyed() override;

private:
    void OnProjectileDied();
    void LetGo();
    Routine FadeOut();

    Ref<Kit::ObjectFollower> _objectFollower;
};

/// Gives every new projectile of its template a trail.
class ProjectileTrailSpawner : public Component {
public:
    Ref<ProjectileTrail> projectileTrailTemplate;
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile;

    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void OnCreated();
};

/// Relays the projectile's life to the scene's wiring.
class ProjectileListener : public Component {
public:
    Event<> onCreated;
    Event<> onDamaged;
    Event<> onDied;
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile;

    void HandleCreated() override;
    void HandleDestroyed() override;
};

/// Gives the projectile's mover a speed of its own, drawn from a range or as a multiple of the template's speed.
class ProjectileSpeedRandomizer : public Component {
public:
    enum class ModeEnum { value = 0, multiplier = 1 };

    ModeEnum mode = ModeEnum::value;
    /// Lowest and highest speed.
    Vector2 speedRange{1, 1};
    /// Lowest and highest multiple of the template's speed.
    Vector2 multiplierRange{1, 1};
    bool randomizeOnStart = false;
    bool randomizeOnEnable = false;
    Ref<ProjectileMover> mover;
    /// The mover's speed when the randomizer was created: the template's, whatever was drawn since.
    float defaultSpeed = 0;

    bool IsValue() const { return mode == ModeEnum::value; }
    bool IsMultiplier() const { return mode == ModeEnum::multiplier; }

    void RandomizeSpeed();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleStarted() override;
};

/// Kills its projectile when the level is won or lost.
class ProjectileKillerOnGameFinished : public Component {
public:
    Ref<::DrelkAssets::DamageableSystem::Projectile::Projectile> projectile;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnGameStateChanged(GameManagement::GameStateEnum state);
};

}  // namespace DrelkAssets::DamageableSystem::Projectile
