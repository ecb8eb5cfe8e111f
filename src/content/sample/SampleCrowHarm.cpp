/*
 * Sets up what can hurt a crow and how the crow answers. MakeHurtable tags the crow, gives it
 * health and effects, and binds their events: burning and freezing switch child meshes on and off,
 * and death starts the CrowFall routine, which ends by deactivating the crow. The hedge picks its
 * victims by that same tag, so it passes over a Damageable that lacks it. The hit functions define
 * the damage types with their lasting effects.
 */
#include "content/sample/SampleCrowHarm.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/theme/Theme.hpp"
#include "kit/damage/DamageTypes.hpp"
#include "kit/damage/DamageableListeners.hpp"
#include "kit/damage/FreezableListener.hpp"
#include "kit/damage/LastingEffects.hpp"
#include "kit/movement/Movement.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Assets.hpp"

#include <array>

namespace SampleCrowHarm {

namespace {

using namespace DrelkAssets::DamageableSystem;

using SampleScenes::At;
using SampleScenes::kLeaves;
using SampleScenes::Mix;
using SampleScenes::Show;

const Color kFlame = Mix(Theme::kWarning, Theme::kGold, 0.35f);
const Color kFrost = Mix(Mix(Theme::kCream, Theme::kTurquoise, 0.3f), Theme::kCobalt, 0.15f);
const Color kThorn = Mix(Theme::kInk, Theme::kNight, 0.2f);

// Where a crow's body and head stand above its feet, and how large they are.
constexpr Vector3 kBodyCenter{0, 0.32f, 0};
// These sizes and centres repeat the spheres of the body and head in SampleCrows.cpp. A change
// there has to be made here too, or the frost and the collider no longer fit the bird.
constexpr float kBodyRadius = 0.22f;
constexpr Vector3 kHeadCenter{0, 0.52f, 0.14f};
constexpr float kHeadRadius = 0.13f;

/// Tongues of fire round its back and head, the tallest in the middle.
Mesh FlamesMesh() {
    struct Tongue {
        Vector3 foot;
        float height;
    };
    // The order decides the colours: entries 0, 3 and 6 come out gold and the rest flame-red.
    constexpr std::array<Tongue, 7> kTongues{{{{0, 0.6f, -0.02f}, 0.32f},
                                              {{0.12f, 0.5f, -0.04f}, 0.24f},
                                              {{-0.12f, 0.5f, -0.04f}, 0.24f},
                                              {{0.18f, 0.38f, -0.06f}, 0.2f},
                                              {{-0.18f, 0.38f, -0.06f}, 0.2f},
                                              {{0.06f, 0.42f, -0.2f}, 0.26f},
                                              {{-0.06f, 0.42f, -0.2f}, 0.26f}}};
    Mesh mesh;
    for (std::size_t i = 0; i < kTongues.size(); ++i) {
        const Tongue& tongue = kTongues[i];
        mesh.Append(MeshShapes::Cone(0.07f, tongue.height, 6), i % 3 == 0 ? Theme::kGold : kFlame,
                    At(tongue.foot + Vector3(0, tongue.height / 2, 0)));
        // The inner cone is 0.6 as tall and lifted by half of that, so both cones share a foot:
        // for 0.32 it is 0.192 tall, centred 0.096 up. Moved 0.03 forward with a radius of 0.04,
        // it reaches the outer cone's front and shows there.
        mesh.Append(MeshShapes::Cone(0.04f, tongue.height * 0.6f, 6), Theme::kSunlight,
                    At(tongue.foot + Vector3(0, tongue.height * 0.3f, 0.03f)));
    }
    return mesh;
}

/// A pale shell round the crow, with crystals on its back.
Mesh FrostMesh() {
    Mesh mesh;
    // The factor has to stay above 1, or the shell would vanish inside the feathers: 0.253 against
    // 0.22.
    mesh.Append(MeshShapes::Sphere(kBodyRadius * 1.15f, 10), kFrost, At(kBodyCenter));
    mesh.Append(MeshShapes::Sphere(kHeadRadius * 1.15f, 8), kFrost, At(kHeadCenter));
    constexpr std::array<Vector3, 3> kCrystals{{{0, 0.5f, -0.1f}, {0.15f, 0.42f, -0.08f}, {-0.15f, 0.42f, -0.08f}}};
    for (const Vector3& crystal : kCrystals) {
        // Centred on a point inside the shell, so the base is buried and only the tip comes out.
        mesh.Append(MeshShapes::Cone(0.05f, 0.18f, 4), Theme::kTurquoise, At(crystal));
    }
    return mesh;
}

/// A look that shows only while its effect lasts.
SceneObject& AddLook(SceneObject& crow, std::string name, Mesh mesh) {
    SceneObject& look = crow.AddChild(std::move(name));
    Show(look, std::move(mesh));
    look.SetActive(false);
    return look;
}

Mesh HedgeMesh(Vector3 size) {
    Mesh mesh;
    mesh.Append(MeshShapes::Box(size), kLeaves, At({0, size.y / 2, 0}));
    // Thorns along the top, one every half unit.
    const int thorns = std::max(1, static_cast<int>(size.x * 2));
    for (int i = 0; i < thorns; ++i) {
        // Spaces the thorns evenly about the middle: a width of 2 gives four, at -0.75, -0.25,
        // 0.25 and 0.75.
        const float x = (i + 0.5f) / thorns * size.x - size.x / 2;
        mesh.Append(MeshShapes::Cone(0.05f, 0.18f, 4), kThorn, At({x, size.y + 0.09f, 0}));
    }
    return mesh;
}

}  // namespace

DamageType_Kinetic& StoneHit() {
    return Assets::Define<DamageType_Kinetic>("SampleStoneHit");
}

DamageType_Fire& FireSeedHit() {
    return Assets::Define<DamageType_Fire>("SampleFireSeedHit", [](DamageType_Fire& fire) {
        fire.duration = 3;
        // A hit of 10 thus burns for 5 a second, about 15 over the three seconds.
        fire.relativeDamage = 0.5f;
    });
}

DamageType_Ice& IceSeedHit() {
    return Assets::Define<DamageType_Ice>("SampleIceSeedHit", [](DamageType_Ice& ice) {
        ice.duration = 2;
        ice.relativeDamage = 0.25f;
    });
}

void CrowFall::Fall() {
    StartRoutine(TipOver());
}

// Expects one call per fall, made while the crow is upright, since the rotation it finds at the
// start is the one it restores at the end. A crow without a mover tips over all the same.
Routine CrowFall::TipOver() {
    const Ref<DrelkAssets::Navigation::Movement> movement = Object().Find<DrelkAssets::Navigation::Movement>();
    if (movement) {
        movement->SetCanMove(false);
    }
    const Quaternion standing = Object().Rotation();
    // Multiplied on the right, the turn is about the crow's own forward axis, so it drops onto its
    // side whichever way it faces.
    const Quaternion lying = standing * Math::AngleAxis(90, Math::kForward);
    const float start = Time::Now();
    for (;;) {
        const float t = Math::Progress(Time::Now() - start, tipSeconds);
        Object().SetRotation(Math::Slerp(standing, lying, t));
        // Tested after the rotation is set, so that the crow reaches the full 90 degrees before
        // the loop ends.
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    co_await Seconds(lieSeconds);
    // Stood up again out of sight, for whoever brings it back.
    Object().SetRotation(standing);
    // Tested again, because the mover may have gone during the waits.
    if (movement) {
        movement->SetCanMove(true);
    }
    Object().SetActive(false);
}

bool ThornHedge::MeetsCondition(Damageable& damageable) {
    return damageable.Object().Tag() == kCrowTag;
}

Damageable& MakeHurtable(SceneObject& crow) {
    crow.SetTag(kCrowTag);
    auto& body = crow.Add<SphereCollider>();
    // A radius of 0.253 about a height of 0.37 reaches from 0.12 to 0.62, which takes in the body
    // and most of the head with one sphere.
    body.radius = kBodyRadius * 1.15f;
    body.center = kBodyCenter + Vector3(0, 0.05f, 0);

    auto& health = crow.Add<Damageable>();
    health.maxHealth = kCrowHealth;
    crow.Add<Stunnable_Default>();
    auto& burnable = crow.Add<Burnable_Default>();
    auto& freezable = crow.Add<Freezable_Default>();

    // Add the "Body" child before calling this. The looks then move with its hop; otherwise they
    // hang on the crow itself and stay level.
    SceneObject* bodyPart = crow.FindChild("Body");
    SceneObject& looks = bodyPart ? *bodyPart : crow;
    SceneObject& flames = AddLook(looks, "Flames", FlamesMesh());
    auto& burning = crow.Add<BurnableListener>();
    burning.burnable = burnable;
    burning.onBurningStarted.Add(flames, &SceneObject::SetActive, true);
    burning.onBurningFinished.Add(flames, &SceneObject::SetActive, false);

    SceneObject& frost = AddLook(looks, "Frost", FrostMesh());
    auto& freezing = crow.Add<Kit::FreezableListener>();
    freezing.freezable = freezable;
    freezing.onFreezingStarted.Add(frost, &SceneObject::SetActive, true);
    freezing.onFreezingFinished.Add(frost, &SceneObject::SetActive, false);

    auto& fall = crow.Add<CrowFall>();
    crow.Add<DamageableListenerBase>().onDied.Add(fall, &CrowFall::Fall);
    return health;
}

ThornHedge& AddThornHedge(SceneObject& parent, Vector3 center, Vector3 size, float damage) {
    SceneObject& hedge = SceneObject::Build("ThornHedge", &parent, [&](SceneObject& root) {
        root.SetLocalPosition(center);
        Show(root, HedgeMesh(size));
        auto& zone = root.Add<BoxCollider>();
        // A trigger does not block, so crows walk through the hedge and are hurt on entering.
        zone.isTrigger = true;
        zone.size = size;
        // Raised by half its height to match the mesh, which stands on the object's origin; the
        // thorn tips rise above the zone.
        zone.center = {0, size.y / 2, 0};
        auto& thorns = root.Add<ThornHedge>();
        thorns.damage = damage;
        thorns.damageTriggerEnterListeners = {root.Add<ZoneEnterListener>()};
    });
    return hedge.Get<ThornHedge>();
}

}  // namespace SampleCrowHarm
