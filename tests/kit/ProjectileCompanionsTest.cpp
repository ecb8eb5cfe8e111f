/*
 * Fires shots that carry extra components and checks what these do during a flight and at its end:
 * particle effects, trails, random speeds and the kill at the end of a game. Template builds a
 * straight shot with a trigger ball and lets each test add its own parts, and Fire sends it off
 * from the origin. The tests then step the game until the shot has died and look up the effects
 * and trails left in the scene. Several of them restart a flight on the same pooled instance,
 * because leftovers of the old flight would show there.
 */
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "kit/damage/DamageType.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileApplier.hpp"
#include "kit/projectiles/ProjectileCompanions.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"
#include "support/TestDamageable.hpp"

namespace {

using namespace DrelkAssets::DamageableSystem;
using namespace DrelkAssets::DamageableSystem::Projectile;
using DrelkAssets::GameManagement::GameStateEnum;
using DrelkAssets::GameManagement::GameStateManager;
using Shot = DrelkAssets::DamageableSystem::Projectile::Projectile;

/// A post with health that any hit brings down.
class Post final : public TestDamageable {
public:
    // Fire deals 1, so the first hit already kills.
    Post() { health = maxHealth = 1; }
};

class PlainDamage final : public DamageType {
public:
    void Damage(IDamageable& target, float damage, bool isCritical) override { target.Damage(damage, isCritical); }
};

bool AnyTarget(IDamageable&) {
    return true;
}

ParticleSettings Puff(float lifetime) {
    return {.sprites = {"fx/sparkle"}, .bursts = {{3}}, .lifetime = lifetime, .size = 0.2f};
}

PooledParticleSystem& ParticleTemplate(const std::string& name) {
    return DefineTemplate<PooledParticleSystem>(name, [](SceneObject& root) {
        AttachParticles(root, Puff(0.5f)).settings.stopAction = ParticleStopAction::Disable;
        root.Add<PooledParticleSystem>();
    });
}

/// The active instances of the particle template of this name.
std::vector<PooledParticleSystem*> Shown(const std::string& name) {
    std::vector<PooledParticleSystem*> shown;
    for (PooledParticleSystem* effect : Scenes::FindAll<PooledParticleSystem>()) {
        // Instances are named after their template with a space behind it. The space keeps a
        // template whose name merely begins the same from being counted.
        if (effect->Object().Name().starts_with(name + " ")) {
            shown.push_back(effect);
        }
    }
    return shown;
}

class ProjectileCompanionsTest : public GameTest {
protected:
    // Tests that call Restart run StepFrames again afterwards, so that each case begins from the
    // same point as a fresh fixture.
    ProjectileCompanionsTest() { StepFrames(); }

    static Post& AddPost(Vector3 position) {
        SceneObject& object = SceneObject::Build("Post", nullptr, [](SceneObject& root) {
            root.Add<SphereCollider>().radius = 0.3f;
            root.Add<Post>();
        });
        object.SetPosition(position);
        return object.Get<Post>();
    }

    /// A straight shot with the applier `A`, a trigger ball and whatever `extras` adds.
    template <class A = ProjectileApplier_Single>
    static Shot& Template(const std::string& name, const std::function<void(SceneObject&)>& extras) {
        // The build function keeps a copy of extras, but whatever extras captured by reference
        // must still be alive when the template is built.
        return DefineTemplate<Shot>(name, [=](SceneObject& root) {
            auto& ball = root.Add<SphereCollider>();
            ball.radius = 0.2f;
            ball.isTrigger = true;
            root.Add<Shot>();
            root.Add<ProjectileMover_Linear>().speed = 3;
            root.Add<A>();
            // Runs last, so that it can look up the parts added above, as the Bomb template does
            // with its applier.
            extras(root);
        });
    }

    // Each shot deals 1, leaves from the origin and has no callback for its end. At a speed of 3
    // it needs a third of a second for each metre.
    Shot& Fire(Shot& shots, Vector3 to) { return shots.Create(Plain(), 1, false, {}, to, AnyTarget, nullptr); }

    /// One of each run: a restart forgets the assets of the run before.
    static PlainDamage& Plain() { return Assets::Define<PlainDamage>("TestPlainDamage"); }
};

TEST_F(ProjectileCompanionsTest, AHitThatKillsTheShotShowsItsDeathOnlyWhenAskedTo) {
    for (const bool dontSpawnIfAlsoDamaged : {true, false}) {
        SCOPED_TRACE(dontSpawnIfAlsoDamaged);
        // A restart forgets the templates, so the same names can be defined again with the other
        // setting.
        Restart();
        StepFrames();
        std::vector<std::string> told;
        Shot& shots = Template("Sparking", [&](SceneObject& root) {
            auto& spawner = root.Add<ProjectileParticleSpawner>();
            spawner.damagedParticleTemplate = ParticleTemplate("HitPuff");
            spawner.diedParticleTemplate = ParticleTemplate("DeathPuff");
            spawner.dontSpawnIfAlsoDamaged = dontSpawnIfAlsoDamaged;
            auto& listener = root.Add<ProjectileListener>();
            listener.onCreated.Add(listener, [&told] { told.push_back("created"); });
            listener.onDamaged.Add(listener, [&told] { told.push_back("damaged"); });
            listener.onDied.Add(listener, [&told] { told.push_back("died"); });
        });
        AddPost({1, 0, 0});
        // The post stands on the way to the target. Its radius of 0.3 and the ball's 0.2 make them
        // touch at about x = 0.5, long before the shot could arrive at 3.
        Shot& shot = Fire(shots, {3, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 2));
        EXPECT_LT(shot.Object().Position().x, 1) << "it died on the post";
        EXPECT_EQ(Shown("HitPuff").size(), 1u);
        // The hit effect appears in both cases; the flag holds back just the death effect of a
        // shot that also did damage.
        EXPECT_EQ(Shown("DeathPuff").size(), dontSpawnIfAlsoDamaged ? 0u : 1u);
        EXPECT_EQ(told, std::vector<std::string>({"created", "damaged", "died"}));
    }
}

TEST_F(ProjectileCompanionsTest, ADeathEffectTakesTheSizeOfAnAreaShotsBlast) {
    const auto withEffect = [](SceneObject& root) {
        auto& spawner = root.Add<ProjectileParticleSpawner>();
        spawner.diedParticleTemplate = ParticleTemplate("Blast");
        spawner.applyRadiusToDiedParticle = true;
    };
    Shot& area = Template<ProjectileApplier_Area>("Bomb", [&](SceneObject& root) {
        withEffect(root);
        // The applier is already there when the extras run. Its radius of 3 should become the
        // scale of the effect, whereas the single applier has no radius and leaves the scale at 1.
        root.Get<ProjectileApplier_Area>().radius = 3;
    });
    Shot& single = Template("Pebble", withEffect);
    for (Shot* shots : {&area, &single}) {
        // A flight of 0.5 m takes about 0.17 s and a puff lives 0.5 s, so the first effect is
        // still showing when both are counted.
        Shot& shot = Fire(*shots, {0.5f, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 2));
    }
    const std::vector<PooledParticleSystem*> blasts = Shown("Blast");
    ASSERT_EQ(blasts.size(), 2u);
    // Relies on FindAll listing the older effect first, which is the one of the area shot.
    EXPECT_EQ(blasts[0]->Object().LocalScale(), Vector3(3));
    EXPECT_EQ(blasts[1]->Object().LocalScale(), Vector3(1));
    EXPECT_EQ(blasts[0]->Object().Position(), Vector3(0.5f, 0, 0)) << "where the shot fell";
}

TEST_F(ProjectileCompanionsTest, ATrailStaysWhereItsShotFellAndGoesBackWhenItsLastParticleIsGone) {
    ProjectileTrail& trails = DefineTemplate<ProjectileTrail>("Trail", [](SceneObject& root) {
        ParticleSettings sparks = Puff(0.5f);
        // A looping system sends out sparks until it is told to stop, so this test can tell the
        // end of the emission from the end of the last spark.
        sparks.rate = 20;
        sparks.looping = true;
        sparks.space = ParticleSpace::World;
        AttachParticles(root, sparks);
        root.Add<ProjectileTrail>();
        // With so little smoothing the trail stays close behind the shot; it has to be within 0.1
        // of the target when the shot falls.
        root.Add<Kit::ObjectFollower>().smoothTime = 0.01f;
    });
    Shot& shots = Template(
        "Trailing", [&](SceneObject& root) { root.Add<ProjectileTrailSpawner>().projectileTrailTemplate = trails; });
    Shot& shot = Fire(shots, {2, 0, 0});
    ASSERT_EQ(Scenes::FindAll<ProjectileTrail>().size(), 1u);
    ProjectileTrail& trail = *Scenes::FindAll<ProjectileTrail>()[0];
    EXPECT_EQ(trail.Object().Position(), Vector3(0, 0, 0)) << "it starts at the shot";
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 2));
    const Vector3 fell = trail.Object().Position();
    EXPECT_GT(fell.x, 1.9f) << "it followed the shot";
    // Shorter than the 0.5 s that a spark lives, so the newest ones are still there although
    // emission has stopped.
    StepSeconds(0.3f);
    EXPECT_TRUE(trail.Object().IsActiveSelf()) << "its sparks still fade";
    EXPECT_FALSE(trail.MyParticleSystem().IsEmitting());
    // The shot is dead, so the trail must have let go of it and stand still.
    EXPECT_EQ(trail.Object().Position(), fell);
    ASSERT_TRUE(StepUntil([&] { return !trail.Object().IsActiveSelf(); }, 1));
    EXPECT_EQ(trail.MyParticleSystem().ParticleCount(), 0);

    // The next shot takes the same trail back from its pool, and it follows that one.
    Shot& next = Fire(shots, {0, 0, 4});
    EXPECT_EQ(&next, &shot);
    EXPECT_TRUE(trail.Object().IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !next.IsFlying(); }, 3));
    EXPECT_GT(trail.Object().Position().z, 3.9f);
}

TEST_F(ProjectileCompanionsTest, AShotSentOffAgainFromItsOwnDeathKeepsItsNewTrail) {
    ProjectileTrail& trails = DefineTemplate<ProjectileTrail>("Trail", [](SceneObject& root) {
        AttachParticles(root, Puff(0.2f));
        root.Add<ProjectileTrail>();
        root.Add<Kit::ObjectFollower>();
    });
    Shot& shots = Template(
        "Trailing", [&](SceneObject& root) { root.Add<ProjectileTrailSpawner>().projectileTrailTemplate = trails; });
    // Limits the callback to one new flight and also tells StepUntil that the first one has ended.
    bool sentAgain = false;
    Shot& shot = shots.Create(Plain(), 1, false, {}, Vector3{0.5f, 0, 0}, AnyTarget, [&](Shot& dead) {
        if (!sentAgain) {
            sentAgain = true;
            // Runs while the first flight's death is still being told. The pool already hands back
            // the dying instance, so its companions see a new flight begin before they are done
            // with the old one.
            shots.Create(Plain(), 1, false, dead.Object().Position(), Vector3{0, 0, 3}, AnyTarget, nullptr);
        }
    });
    ASSERT_TRUE(StepUntil([&] { return sentAgain; }, 1));
    ASSERT_TRUE(shot.IsFlying()) << "the same instance flies again";
    const std::vector<ProjectileTrail*> shown = Scenes::FindAll<ProjectileTrail>();
    // Checked in the very frame of the death, before the puffs of the first trail, which live 0.2
    // s, are gone.
    ASSERT_EQ(shown.size(), 2u);
    // The old trail must have dropped its link, or it would follow the new flight as well because
    // both flights use the same instance.
    EXPECT_FALSE(shown[0]->projectile) << "the first flight's trail fades";
    EXPECT_EQ(shown[1]->projectile, Ref<Shot>(shot)) << "the second flight's follows";
    EXPECT_EQ(shown[1]->ObjectFollower().Target(), Ref<SceneObject>(shot.Object()));
}

TEST_F(ProjectileCompanionsTest, AShotSentOffAgainFromItsOwnDeathShowsThatDeathWhereItFell) {
    Shot& shots = Template("Recycled", [](SceneObject& root) {
        root.Add<ProjectileParticleSpawner>().diedParticleTemplate = ParticleTemplate("FallPuff");
    });
    bool sentAgain = false;
    shots.Create(Plain(), 1, false, {}, Vector3{0.5f, 0, 0}, AnyTarget, [&](Shot&) {
        if (!sentAgain) {
            sentAgain = true;
            // The second flight leaves from a distant place. An effect that read the position
            // after the callback would appear at z = 5 and not where the shot fell.
            shots.Create(Plain(), 1, false, {0, 0, 5}, Vector3{0, 0, 9}, AnyTarget, nullptr);
        }
    });
    ASSERT_TRUE(StepUntil([&] { return sentAgain; }, 1));
    const std::vector<PooledParticleSystem*> shown = Shown("FallPuff");
    // The second flight has 4 m to go at a speed of 3, so it cannot have added an effect of its
    // own yet.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Object().Position(), Vector3(0.5f, 0, 0)) << "not where the next flight leaves from";
}

TEST_F(ProjectileCompanionsTest, ARandomSpeedIsDrawnForEachFlightFromTheTemplatesOwn) {
    using Mode = ProjectileSpeedRandomizer::ModeEnum;
    struct Case {
        Mode mode;
        float expected;
    };
    // The template's speed is 3: doubled it gives 6, and replaced by the drawn value it gives 4.
    for (const Case& test : {Case{Mode::multiplier, 6}, Case{Mode::value, 4}}) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        Restart();
        StepFrames();
        Shot& shots = Template("Random", [&](SceneObject& root) {
            auto& randomizer = root.Add<ProjectileSpeedRandomizer>();
            randomizer.mode = test.mode;
            // Ranges with equal ends leave nothing to chance, so the result can be compared
            // exactly.
            randomizer.speedRange = {4, 4};
            randomizer.multiplierRange = {2, 2};
            randomizer.randomizeOnEnable = true;
        });
        // The second flight reuses the instance of the first. If the multiplier were applied to
        // the speed already drawn, it would come out as 12 and not 6.
        for (int flight = 0; flight < 2; ++flight) {
            Shot& shot = Fire(shots, {0, 0, 1});
            EXPECT_EQ(shot.Mover().Speed(), test.expected) << "flight " << flight;
            // Ends the flight at once, which gives the instance back to the pool for the next
            // round.
            shot.Die();
        }
    }
}

TEST_F(ProjectileCompanionsTest, WinningOrLosingKillsTheShotsInFlightAndPausingDoesNot) {
    for (const GameStateEnum end : {GameStateEnum::win, GameStateEnum::lose}) {
        SCOPED_TRACE(static_cast<int>(end));
        Restart();
        StepFrames();
        GameStateManager& game = Spawn<GameStateManager>();
        Shot& killable = Template("Killable", [](SceneObject& root) { root.Add<ProjectileKillerOnGameFinished>(); });
        // Has no killer component, which shows that the end of the game alone does not stop a
        // shot.
        Shot& lasting = Template("Lasting", [](SceneObject&) {});
        Shot& doomed = Fire(killable, {0, 0, 9});
        Shot& spared = Fire(lasting, {0, 0, 9});
        game.SetGameState(GameStateEnum::paused);
        EXPECT_TRUE(doomed.IsFlying());
        // No frame is stepped between the states, and the targets are 3 s away, so the shot can be
        // ended by nothing but the change of state itself.
        game.SetGameState(end);
        EXPECT_FALSE(doomed.IsFlying());
        EXPECT_FALSE(doomed.Object().IsActiveSelf());
        EXPECT_TRUE(spared.IsFlying());
    }
}

}  // namespace
