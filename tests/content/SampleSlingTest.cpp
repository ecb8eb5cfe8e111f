/*
 * Throws each kind of seed at birds with real colliders and checks who is hurt, by what and where
 * the seed ends up. The fixture gives the keeper a sling with three damage assets, and AddBird
 * adds targets. A test picks a kind with SetSeed, throws with ThrowAt and steps until the seed no
 * longer flies. Each hit goes through MarkingDamage, which lowers the bird's health and records
 * the asset's name, so the tests can tell both how much and which damage arrived.
 */
#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleSling.hpp"
#include "kit/damage/DamageType.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileCompanions.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/PixelTest.hpp"
#include "support/TestDamageable.hpp"

#include <cstdlib>

namespace {

using namespace SampleSling;

/// A crow, or the keeper, with health and a body that seeds touch.
class Bird final : public TestDamageable {
public:
    /// The damage types that have hit it, in order.
    std::vector<std::string> hitBy;
};

/// Hurts and notes its name on the bird, as burning or freezing would mark it.
class MarkingDamage final : public DamageType {
public:
    // Takes the health first and then notes the name. The cast to a reference throws for a target
    // that is not a Bird, so everything the seeds can hurt in these tests has to be one.
    void Damage(IDamageable& target, float damage, bool isCritical) override {
        target.Damage(damage, isCritical);
        dynamic_cast<Bird&>(target).hitBy.push_back(Name());
    }
};

class SampleSlingTest : public PixelTest {
protected:
    SampleSlingTest() {
        keeper = &AddBird("Keeper", {0, 0, 0}, 0.4f);
        keeper->Object().SetName("Keeper");
        // The assets come in the order stone, fire, ice. Their names are what later appears in
        // hitBy.
        sling =
            &AddSling(keeper->Object(), {Assets::Create<MarkingDamage>("stone"), Assets::Create<MarkingDamage>("fire"),
                                         Assets::Create<MarkingDamage>("ice")});
        StepFrames();
    }

    // The collider's centre lies 1.25 above the bird's position, so a throw at height 1.25 passes
    // through its middle. The scene owns the bird, and the reference holds until its object is
    // destroyed.
    static Bird& AddBird(const std::string& name, Vector3 position, float radius = 0.3f) {
        SceneObject& bird = SceneObject::Build(name, nullptr, [&](SceneObject& root) {
            auto& body = root.Add<SphereCollider>();
            body.radius = radius;
            body.center = {0, 1.25f, 0};
            root.Add<Bird>();
        });
        bird.SetPosition(position);
        return bird.Get<Bird>();
    }

    Bird* keeper = nullptr;
    Sling* sling = nullptr;
};

TEST_F(SampleSlingTest, AStoneChasesAWalkingCrowAndLeavesTheKeeperAlone) {
    Bird& crow = AddBird("Crow", {0, 0, 6});
    Seed& stone = sling->ThrowAt(crow);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The crow steps aside each time the condition is checked, by one frame's time, which
            // makes about one unit a second. After half a second it has moved 0.5, more than its
            // radius of 0.3, so a seed aimed at the old spot could pass it by.
            crow.Object().SetPosition(crow.Object().Position() + Vector3(kFrameTime, 0, 0));
            return !stone.IsFlying();
        },
        3));
    EXPECT_EQ(crow.health, 10 - sling->stoneDamage);
    EXPECT_EQ(crow.hitBy, std::vector<std::string>({"stone"}));
    EXPECT_EQ(keeper->health, 10) << "the stone left from inside the keeper";
    // The sling must count the stone exactly once, though it left from within the keeper's own
    // collider.
    EXPECT_EQ(sling->seedsFinished, 1);
}

TEST_F(SampleSlingTest, AFireSeedBurstsWhereItLandsAndHurtsTheCrowsAroundLessWithDistance) {
    Bird& aimed = AddBird("Crow", {0, 0, 6});
    Bird& near = AddBird("Crow", {1, 0, 6});
    Bird& far = AddBird("Crow", {2, 0, 7});
    Bird& away = AddBird("Crow", {5, 0, 6});
    sling->SetSeed(SeedKind::fire);
    Seed& seed = sling->ThrowAt(aimed);
    // Moved after the throw, to show that a fire seed keeps to its first mark. Measured from the
    // landing point 0, 0, 6, the crows are then 0.5, 1, about 2.24 and 5 away, which gives the
    // order of their health below; the last is out of reach.
    aimed.Object().SetPosition({-0.5f, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return !seed.IsFlying(); }, 3));
    EXPECT_EQ(seed.Object().Position(), Vector3(0, 0, 6)) << "where the crow stood when it was thrown";
    EXPECT_LT(aimed.health, near.health);
    EXPECT_LT(near.health, far.health);
    EXPECT_LT(far.health, 10);
    EXPECT_EQ(away.health, 10);
    EXPECT_EQ(near.hitBy, std::vector<std::string>({"fire"}));

    // The trail has to outlive the flight: it is still there once the seed has landed and is gone
    // only later.
    ASSERT_EQ(Scenes::FindAll<DrelkAssets::DamageableSystem::Projectile::ProjectileTrail>().size(), 1u);
    EXPECT_TRUE(StepUntil(
        [] { return Scenes::FindAll<DrelkAssets::DamageableSystem::Projectile::ProjectileTrail>().empty(); }, 2))
        << "its embers fade where it fell";
}

TEST_F(SampleSlingTest, AnIceSeedSkimsThroughTwoCrowsAndStopsInTheThirdOrComesBack) {
    std::vector<Bird*> crows;
    // Three crows in a row on the seed's line, one unit apart, with the throw aimed past them at
    // 8.
    for (float z : {3.0f, 4.0f, 5.0f}) {
        crows.push_back(&AddBird("Crow", {0, 0, z}));
    }
    sling->SetSeed(SeedKind::ice);
    Seed& seed = sling->ThrowAt(Vector3(0, 1.25f, 8));
    ASSERT_TRUE(StepUntil([&] { return !seed.IsFlying(); }, 3));
    for (Bird* crow : crows) {
        EXPECT_EQ(crow->hitBy, std::vector<std::string>({"ice"}));
    }
    // A tolerance of 0.5 rules out a stop at the second crow, which stands at 4.
    EXPECT_NEAR(seed.Object().Position().z, 5, 0.5f) << "it stopped in the third";

    // With one crow left in its way it comes back to the keeper, through that crow again.
    crows[1]->Object().DestroyImmediately();
    // Removed at once, so that neither is in the way of the next throw. Their entries in crows
    // must not be used from here on.
    crows[2]->Object().DestroyImmediately();
    Bird& lone = *crows[0];
    // The sling still holds the ice seed, as the kind stays set between throws.
    Seed& again = sling->ThrowAt(Vector3(0, 1.25f, 8));
    ASSERT_TRUE(StepUntil([&] { return !again.IsFlying(); }, 4));
    // One hit from the first throw, one on the way out and one on the way back.
    EXPECT_EQ(lone.hitBy.size(), 3u);
    EXPECT_EQ(again.Object().Position(), sling->Object().Position()) << "back in the pouch";
    EXPECT_EQ(keeper->health, 10);
    EXPECT_EQ(sling->seedsFinished, 2);
}

TEST_F(SampleSlingTest, AllThreeSeedsFlyAtOnceEachWithItsOwnTrail) {
    Screen::SetSize(540, 960);
    SceneObject& eye = SceneObject::Create("Camera");
    // The tag makes this the main camera.
    eye.SetTag(std::string(Camera::kMainTag));
    eye.SetPosition({-4, 3.5f, -4});
    eye.SetRotation(Math::LookRotation({4.5f, -2.5f, 8}));
    AttachPerspectiveCamera(eye, 55).background = SampleScenes::kSky;
    SceneObject& light = SceneObject::Create("Sun");
    light.SetRotation(Math::Euler({50, -35, 0}));
    Sun& sun = light.Add<Sun>();
    sun.color = Theme::kSunlight;
    sun.ambient = Color{0.45f, 0.5f, 0.5f, 1};
    SceneObject& ground = SceneObject::Create("Ground");
    SampleScenes::Show(ground, SampleScenes::Colored(MeshShapes::Plane({30, 30}, 6), SampleScenes::kSand));
    SampleScenes::Show(keeper->Object(), SampleScenes::Colored(MeshShapes::Capsule(0.3f, 1.7f, 10), Theme::kCobalt));

    std::vector<Seed*> seeds;
    for (const SeedKind kind : {SeedKind::stone, SeedKind::fire, SeedKind::ice}) {
        sling->SetSeed(kind);
        // The list's size is read before the new seed is added, so the targets lie at x = -2, 0
        // and 2 and the seeds spread out.
        seeds.push_back(&sling->ThrowAt(Vector3(static_cast<float>(seeds.size()) * 2 - 2, 1, 9)));
    }
    // Short enough that the three seeds are still in the air, which the next loop confirms before
    // the trails are counted.
    StepSeconds(0.3f);
    for (Seed* seed : seeds) {
        EXPECT_TRUE(seed->IsFlying());
    }
    const auto trails = Scenes::FindAll<DrelkAssets::DamageableSystem::Projectile::ProjectileTrail>();
    ASSERT_EQ(trails.size(), 2u) << "fire and ice leave trails, stones none";
    for (const auto* trail : trails) {
        EXPECT_GT(trail->MyParticleSystem().ParticleCount(), 0);
    }

    // Set NARENJ_SLING to a folder to keep a picture of the seeds in flight.
    if (const char* folder = std::getenv("NARENJ_SLING")) {
        window.Capture().SavePng(std::string(folder) + "/sling.png");
    }
}

}  // namespace
