/*
 * Builds three seed templates and the sling that throws whichever is chosen. The templates share
 * one body, made by AddSeedBody, and differ in the mover, applier and effects added to it.
 * AddSling hangs a Sling on the keeper and hands it the templates and damage types. Both forms of
 * ThrowAt end in Throw, which reads the template, the damage and the damage type through three
 * switches over the same `seed` field, so those switches must agree on each kind. The aim is
 * passed on as a function, not a point, which lets a stone's goal move while the others' goals
 * stay fixed.
 */
#include "content/sample/SampleSling.hpp"

#include "content/framework/Sounds.hpp"
#include "content/sample/OrchardParts.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "kit/damage/DamageType.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileApplier.hpp"
#include "kit/projectiles/ProjectileCompanions.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Gradient.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"

namespace SampleSling {

namespace {

using namespace DrelkAssets::DamageableSystem::Projectile;
using SampleScenes::At;
using SampleScenes::kOrange;
using SampleScenes::kWood;
using SampleScenes::Mix;
using SampleScenes::Show;

const Color kStone = Mix(Theme::kFadedInk, Theme::kNight, 0.4f);
const Color kEmber = Mix(Theme::kGold, Theme::kWarning, 0.55f);
const Color kFrost = Mix(Theme::kTurquoise, Theme::kCream, 0.55f);

/// How big a seed's body is, and the trigger ball that touches crows.
constexpr float kSeedRadius = 0.14f;
// Wider than the visible seed, 0.25 against 0.14, so a seed touches a crow while its surface is
// still 0.11 units away, which forgives a near miss.
constexpr float kTouchRadius = 0.25f;
/// The burst of a fire seed, in world units.
constexpr float kFireBurstRadius = 2.5f;
/// Where the sling's pouch is held, on the keeper's right at shoulder height.
constexpr Vector3 kPouch{0.35f, 1.25f, 0.25f};

/// The parts that every seed has: its look, its trigger ball, the projectile with the sling's sound, and its end when
/// the level is over.
Seed& AddSeedBody(SceneObject& root, Mesh mesh, int poolSize) {
    Show(root, std::move(mesh));
    auto& ball = root.Add<SphereCollider>();
    ball.radius = kTouchRadius;
    // A trigger reports a touch without pushing, so a seed neither bounces off a crow nor shoves
    // it, and a piercing one can fly on through.
    ball.isTrigger = true;
    auto& seed = root.Add<Seed>();
    seed.initialPoolSize = poolSize;
    seed.spawn_SFX = Sound("kit/sling");
    root.Add<ProjectileKillerOnGameFinished>();
    return seed;
}

/// A short puff that plays once and goes back to its pool.
PooledParticleSystem& PuffTemplate(const std::string& name, ParticleSettings settings) {
    return DefineTemplate<PooledParticleSystem>(name, [settings](SceneObject& root) {
        // The captured settings are const inside this lambda, so the changes that make any burst
        // into a puff go to a copy.
        ParticleSettings once = settings;
        once.stopAction = ParticleStopAction::Disable;
        once.space = ParticleSpace::World;
        AttachParticles(root, once);
        auto& effect = root.Add<PooledParticleSystem>();
        effect.initialPoolSize = 3;
    });
}

/// Sparks left behind the seed as it flies, that follow it closely and fade where it fell.
ProjectileTrail& TrailTemplate(const std::string& name, const Color& color, const char* sprite) {
    // The sprite is captured as a bare pointer, so pass a string literal or text that lives as
    // long as the recipe may run.
    return DefineTemplate<ProjectileTrail>(name, [color, sprite](SceneObject& root) {
        // Sparks are counted by distance, so the trail is equally dense at any speed. At 7 units a
        // second, 18 a unit makes 126 a second; with a mean life of 0.35 seconds, about 44 are
        // alive at once.
        AttachParticles(root, {.sprites = {sprite},
                               .looping = true,
                               .rateOverDistance = 18,
                               .shape = ParticleShape::Circle(0.05f),
                               .lifetime = {0.25f, 0.45f},
                               .speed = {0.1f, 0.4f},
                               .size = {0.16f, 0.26f},
                               .color = {color, Mix(color, Theme::kCream, 0.5f)},
                               .sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.2f),
                               .colorOverLifetime = Gradient::FadeOut(0.3f),
                               .space = ParticleSpace::World});
        auto& trail = root.Add<ProjectileTrail>();
        trail.initialPoolSize = 3;
        auto& follower = root.Add<Kit::ObjectFollower>();
        follower.mode = Kit::ObjectFollower::ModeEnum::update;
        // Little more than one frame at 60 a second, so the sparks start almost on the seed; a
        // longer time would make the trail cut the corner of an arc.
        follower.smoothTime = 0.02f;
    });
}

/// The middle of what a seed can touch: the body's collider, or the object itself.
Vector3 BodyOf(const SceneObject& object) {
    const Collider* body = object.Find<Collider>();
    // An object's own position may be at its feet, where fire seeds are aimed, so the collider's
    // centre is preferred and the position serves only when there is no collider.
    return body ? body->WorldCenter() : object.Position();
}

Mesh StoneMesh() {
    Mesh stone;
    stone.Append(MeshShapes::Sphere(kSeedRadius, 6), kStone);
    return stone;
}

/// A seed with a leaf, in the colour of what it does.
Mesh SeedMesh(const Color& color) {
    Mesh seed;
    seed.Append(MeshShapes::Sphere(kSeedRadius, 8), color);
    // The leaf's height is the seed's radius, so it stays on top of the sphere if that radius is
    // changed.
    seed.Append(MeshShapes::Cone(0.05f, 0.12f, 5), SampleScenes::kLeaves, At({0, kSeedRadius, 0}));
    return seed;
}

Mesh SlingMesh() {
    Mesh sling;
    // The handle is set 0.18 below the hand's origin, about half its length of 0.35, so that its
    // top meets the crossbar.
    sling.Append(MeshShapes::Cylinder(0.03f, 0.35f, 6), kWood, At({0, -0.18f, 0}));
    sling.Append(MeshShapes::Box({0.22f, 0.03f, 0.03f}), kWood, At({0, 0, 0}));
    sling.Append(MeshShapes::Sphere(0.07f, 6), Theme::kInk, At({0, 0.03f, -0.05f}));
    return sling;
}

}  // namespace

// --- The seeds ---

Seed& StoneTemplate() {
    return DefineTemplate<Seed>("SampleStone", [](SceneObject& root) {
        AddSeedBody(root, StoneMesh(), 4);
        root.Add<ProjectileMover_Linear>().speed = 14;
        root.Add<ProjectileApplier_Single>();
        // No two stones fly alike.
        auto& randomizer = root.Add<ProjectileSpeedRandomizer>();
        // The factor applies to the mover's 14, so stones leave at between 11.9 and 16.1 units a
        // second.
        randomizer.mode = ProjectileSpeedRandomizer::ModeEnum::multiplier;
        randomizer.multiplierRange = {0.85f, 1.15f};
        // Stones are pooled and enabled anew for a later throw; drawing the speed then, and not
        // once at creation, keeps a reused stone from repeating its last one.
        randomizer.randomizeOnEnable = true;
        auto& particles = root.Add<ProjectileParticleSpawner>();
        particles.damagedParticleTemplate =
            PuffTemplate("SampleStoneHit", {.sprites = {"fx/sparkle"},
                                            .bursts = {{{6, 9}}},
                                            .shape = ParticleShape::Circle(0.1f),
                                            .lifetime = {0.3f, 0.5f},
                                            .speed = {1.5f, 3},
                                            .size = {0.1f, 0.18f},
                                            .color = {kStone, Theme::kCream},
                                            .gravity = 6,
                                            .colorOverLifetime = Gradient::FadeOut(0.5f)});
    });
}

Seed& FireSeedTemplate() {
    return DefineTemplate<Seed>("SampleFireSeed", [](SceneObject& root) {
        AddSeedBody(root, SeedMesh(kEmber), 3);
        auto& mover = root.Add<ProjectileMover_Arc>();
        mover.speed = 7;
        mover.maxHeight = 2.5f;
        auto& burst = root.Add<ProjectileApplier_Area>();
        burst.radius = kFireBurstRadius;
        burst.falloff = true;
        root.Add<ProjectileTrailSpawner>().projectileTrailTemplate =
            TrailTemplate("SampleEmberTrail", kEmber, "fx/glow");
        auto& particles = root.Add<ProjectileParticleSpawner>();
        // A ring of flame as wide as the burst, drawn at a radius of one and scaled to the burst's.
        particles.diedParticleTemplate =
            PuffTemplate("SampleFireBurst", {.sprites = {"fx/glow", "fx/sparkle"},
                                             .bursts = {{{24, 30}}},
                                             .shape = ParticleShape::Ring(0.2f),
                                             .lifetime = {0.4f, 0.7f},
                                             .speed = {1.2f, 1.6f},
                                             .size = {0.2f, 0.35f},
                                             .color = {kEmber, kOrange},
                                             .drag = 1,
                                             .colorOverLifetime = Gradient::FadeOut(0.4f)});
        // The fastest and longest-lived flame, slowed by drag, covers about 1.6 x (1 - e^-0.7) =
        // 0.8 from its start at 0.2, so the unscaled ring ends near one unit. Changes to speed,
        // lifetime or drag must keep that reach, or the flames will no longer show where the burst
        // hurts.
        particles.applyRadiusToDiedParticle = true;
    });
}

Seed& IceSeedTemplate() {
    return DefineTemplate<Seed>("SampleIceSeed", [](SceneObject& root) {
        AddSeedBody(root, SeedMesh(kFrost), 3);
        root.Add<ProjectileMover_Boomerang>().speed = 9;
        // It skims through two crows and stops in the third, or comes back to the keeper.
        root.Add<ProjectileApplier_Single>().pierceCount = 2;
        root.Add<ProjectileTrailSpawner>().projectileTrailTemplate =
            TrailTemplate("SampleFrostTrail", kFrost, "fx/sparkle");
        auto& particles = root.Add<ProjectileParticleSpawner>();
        particles.damagedParticleTemplate =
            PuffTemplate("SampleIceShards", {.sprites = {"fx/droplet"},
                                             .bursts = {{{8, 10}}},
                                             .shape = ParticleShape::Circle(0.15f),
                                             .lifetime = {0.35f, 0.6f},
                                             .speed = {1, 2.5f},
                                             .size = {0.1f, 0.16f},
                                             .color = {kFrost, Theme::kCream},
                                             .gravity = 4,
                                             .colorOverLifetime = Gradient::FadeOut(0.5f)});
    });
}

// --- The sling ---

Seed& Sling::ThrowAt(IDamageable& target) {
    switch (seed) {
        case SeedKind::fire:
            // Fire bursts on the ground at the crow's feet, and reaches the crows around.
            return ThrowAt(target.GetSceneObject().Position());
        case SeedKind::ice:
            // The body's centre is taken once, at the throw, so a crow that moves on may be
            // missed. Passing a point picks the other overload, so this does not call itself.
            return ThrowAt(BodyOf(target.GetSceneObject()));
        case SeedKind::stone:
            break;
    }
    // A stone follows its crow, and goes on to where the crow was last seen if the crow is gone.
    return Throw([crow = Ref<SceneObject>(target.GetSceneObject()), last = BodyOf(target.GetSceneObject())]() mutable {
        if (crow) {
            // Each call while the crow exists refreshes `last`, which the mutable lambda keeps
            // between calls. Once the Ref tests false the object is no longer read, and the stone
            // heads for the place stored by the call before, or at the throw if there was none.
            last = BodyOf(*crow);
        }
        return last;
    });
}

Seed& Sling::ThrowAt(Vector3 point) {
    // The point is captured by value, since the function is called while the seed flies, after
    // this call has returned.
    return Throw([point] { return point; });
}

void Sling::NextSeed() {
    // Stone, fire and ice are 0, 1 and 2, so ice gives (2 + 1) % 3 = 0, stone again. The 3 must
    // grow with SeedKind, or a kind added at the end would never come round.
    seed = static_cast<SeedKind>((static_cast<int>(seed) + 1) % 3);
}

Seed& Sling::Throw(std::function<Vector3()> getTargetPosition) {
    const Vector3 from = pouch ? pouch->Position() : Object().Position();
    ++seedsThrown;
    // The kind, damage type and damage are read here, at the throw, so a later NextSeed does not
    // alter a seed in flight. The filter after them refuses a target whose scene object is the
    // holder itself; with no holder, or one that is gone, it accepts everyone.
    return Chosen().Create(
        ChosenDamageType(), ChosenDamage(), false, from, std::move(getTargetPosition),
        [keeper = holder](IDamageable& target) { return !keeper || &target.GetSceneObject() != &*keeper; },
        [sling = Ref<Sling>(*this)](Seed&) {
            // A seed can outlast the sling that threw it, so the count is touched only while the
            // sling still exists.
            if (sling) {
                ++sling->seedsFinished;
            }
        });
}

// The chosen template must be set before a throw, as it is dereferenced unchecked; AddSling sets
// all three.
Seed& Sling::Chosen() const {
    switch (seed) {
        case SeedKind::fire:
            return *fireSeedTemplate;
        case SeedKind::ice:
            return *iceSeedTemplate;
        case SeedKind::stone:
            break;
    }
    return *stoneTemplate;
}

// With the default values an ice seed can hurt three crows for 2 each, 6 in all, where a stone's
// hit does 4.
float Sling::ChosenDamage() const {
    switch (seed) {
        case SeedKind::fire:
            return fireDamage;
        case SeedKind::ice:
            return iceDamage;
        case SeedKind::stone:
            break;
    }
    return stoneDamage;
}

// These come from AddSling's caller, so the type for a kind must be filled in before that kind is
// thrown.
DamageType& Sling::ChosenDamageType() const {
    switch (seed) {
        case SeedKind::fire:
            return *damageTypes.fire;
        case SeedKind::ice:
            return *damageTypes.ice;
        case SeedKind::stone:
            break;
    }
    return *damageTypes.stone;
}

Sling& AddSling(SceneObject& keeper, SeedDamage damageTypes) {
    SceneObject& hand = keeper.AddChild("Sling");
    // The offset is in the keeper's own space, so the sling moves and turns with the keeper.
    hand.SetLocalPosition(kPouch);
    Show(hand, SlingMesh());
    auto& sling = hand.Add<Sling>();
    sling.stoneTemplate = StoneTemplate();
    sling.fireSeedTemplate = FireSeedTemplate();
    sling.iceSeedTemplate = IceSeedTemplate();
    sling.damageTypes = std::move(damageTypes);
    // The pouch is the sling's own object, the same place Throw falls back on when no pouch is
    // set.
    sling.pouch = hand;
    // This must be the keeper and not the hand: the filter in Throw compares whole scene objects,
    // and would let seeds hit the keeper if the hand were named here.
    sling.holder = keeper;
    return sling;
}

}  // namespace SampleSling
