/*
 * Checks particle systems by stepping simulated time and then counting or locating their
 * particles. Each test hangs its systems on one scene object, root, which the fixture creates
 * anew. The helpers hand back references to live systems, so a test changes a setting or a
 * position, steps, and reads the same reference again.
 */
#include "platform/particles/ParticleSystem.hpp"
#include "support/GameTest.hpp"

namespace {

class ParticleSystemTest : public GameTest {
protected:
    SceneObject& root = SceneObject::Create("Effect");
};

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsAskForInOneSecond) {
    // Rates are chosen to end half a particle past the count: 0.5 s at 21 a second is 10.5, hence
    // 10, with room for a frame more or less. A burst looping every 0.3 s fires at 0, 0.3, 0.6 and
    // 0.9 s, hence 4.
    const std::pair<ParticleSettings, int> cases[] = {
        {{.duration = 0.5f, .rate = 21}, 10},
        {{.duration = 0.2f, .looping = true, .rate = 10.5f}, 10},
        {{.looping = true, .startDelay = 0.5f, .rate = 21}, 10},
        {{.bursts = {{3}, {4, 0.5f}, {100, 1.5f}}}, 7},
        {{.bursts = {{.count = 2, .cycleCount = 3}, {.count = 50, .probability = 0}}}, 6},
        {{.duration = 0.3f, .looping = true, .bursts = {{1}}}, 4},
        {{.bursts = {{1000}}, .maxParticles = 20}, 20},
        {{.bursts = {{5}}, .playOnEnable = false}, 0},
    };
    // The bindings are copies, so the lifetime can be changed although the table is const. Ten
    // seconds keeps particles from dying before they are counted.
    for (auto [settings, count] : cases) {
        settings.lifetime = 10;
        const ParticleSystem& system = AddParticles(root, settings);
        StepSeconds(1);
        EXPECT_EQ(system.ParticleCount(), count) << "case " << root.ChildCount();
    }
}

TEST_F(ParticleSystemTest, AnEffectSwitchesItselfOffAfterItsChildrenAndPlaysAgainWhereItIsPut) {
    const ParticleSystem& flash = AttachParticles(
        root,
        {.bursts = {{1}}, .lifetime = 0.1f, .space = ParticleSpace::World, .stopAction = ParticleStopAction::Disable});
    AddParticles(root, {.bursts = {{1}}, .lifetime = 0.5f});
    // At 0.4 s the flash is long dead, but the child's particle lives until 0.5 s and holds the
    // switch-off back.
    StepSeconds(0.4f);
    EXPECT_TRUE(root.IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(root.IsActiveSelf());

    root.SetActive(true);
    root.SetPosition({5, 6, 0});
    // Clearing after the move makes the replayed burst start from the new place.
    root.Get<ParticleSystem>().Clear();
    StepFrames();
    ASSERT_EQ(flash.ParticleCount(), 1);
    EXPECT_EQ(flash.Particles()[0].position, root.Position());
}

TEST_F(ParticleSystemTest, AStoppedSystemPlaysOnUntilItsLastParticleDies) {
    ParticleSystem& system = AddParticles(root, {.looping = true, .prewarm = true, .rate = 10, .lifetime = 2});
    StepFrames();
    // Prewarming starts in the steady state: 10 a second, each living 2 s, makes 20.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    StepSeconds(1);
    EXPECT_TRUE(system.IsPlaying());
    StepSeconds(1.1f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ATrailIsStrewnAlongTheWayButNotAcrossAClearedJump) {
    ParticleSystem& trail =
        AttachParticles(root, {.looping = true, .rateOverDistance = 2, .space = ParticleSpace::World});
    StepFrames();
    root.SetPosition({100, 0, 0});
    // Must follow the jump and precede the next frame, or the 100 units would be strewn at 2 a
    // unit.
    trail.Clear();
    StepFrames();
    root.SetPosition({102, 0, 0});
    StepFrames();
    std::vector<float> places;
    for (const Particle& particle : trail.Particles()) {
        places.push_back(particle.position.x);
    }
    EXPECT_THAT(places, testing::ElementsAre(100.5f, 101, 101.5f, 102));
}

TEST_F(ParticleSystemTest, GravityPullsDownTheScreenInEitherSpaceAtTheObjectsScale) {
    root.SetLocalAngle(90);
    root.SetLocalScale(3);
    ParticleSystem& local = AddParticles(root, {.lifetime = 5, .gravity = 2});
    ParticleSystem& world = AddParticles(root, {.lifetime = 5, .gravity = 2, .space = ParticleSpace::World});
    local.EmitAt({1, 1, 0}, 1, Math::kRight);
    world.EmitAt({1, 1, 0}, 1, Math::kRight);
    StepFrames(60);
    // In one second gravity 2 pulls ½ · 2 · 1² = 1 unit, times the scale of 3, so y goes from 1 to
    // -2. The sideways speed is neither scaled nor turned.
    const Vector3 expected(2, -2, 0);
    EXPECT_LT(glm::distance(root.TransformPoint(local.Particles()[0].position), expected), 1e-3f);
    EXPECT_LT(glm::distance(world.Particles()[0].position, expected), 1e-3f);
}

TEST_F(ParticleSystemTest, TheSameSeedPlaysTheSameWay) {
    // The circle and the speed range leave something to chance; with fixed values the unseeded
    // third system would match too.
    const ParticleSettings settings{.bursts = {{1}}, .shape = ParticleShape::Circle(1), .speed = {1, 5}};
    ParticleSystem* systems[] = {&AddParticles(root, settings), &AddParticles(root, settings),
                                 &AddParticles(root, settings)};
    for (ParticleSystem* seeded : {systems[0], systems[1]}) {
        seeded->randomSeed = 7;
        seeded->Play();
    }
    StepFrames(5);
    EXPECT_EQ(systems[0]->Particles()[0].position, systems[1]->Particles()[0].position);
    EXPECT_NE(systems[0]->Particles()[0].position, systems[2]->Particles()[0].position);
}

}  // namespace
