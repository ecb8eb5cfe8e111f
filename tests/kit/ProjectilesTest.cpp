/*
 * Checks the core of a flight with fixed time steps: how the movers travel, how a shot dies, and
 * whom the appliers hurt. Template joins one mover and one applier to a shot, Fire launches it and
 * counts ended flights in finished, and Step moves time on by kStep. Because the steps are fixed,
 * many tests can name the exact position after each one. Create itself can already move a shot or
 * even end its flight, so some results are there before the first Step.
 */
#include "kit/damage/DamageType.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileApplier.hpp"
#include "kit/projectiles/ProjectileMover.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"
#include "support/TestDamageable.hpp"

#include <cmath>

namespace {

using namespace DrelkAssets::DamageableSystem;
using namespace DrelkAssets::DamageableSystem::Projectile;
using Shot = DrelkAssets::DamageableSystem::Projectile::Projectile;

// A quarter is exact in binary, so distances such as 10 * 0.25 = 2.5 carry no rounding and some
// positions can be compared for equality.
constexpr float kStep = 0.25f;

/// A scarecrow that keeps its health between 0 and its maximum.
class Dummy final : public TestDamageable {};

class PlainDamage final : public DamageType {
public:
    void Damage(IDamageable& target, float damage, bool isCritical) override { target.Damage(damage, isCritical); }
};

bool AnyTarget(IDamageable&) {
    return true;
}

// Compares the distance between the two points and prints the actual one, since the length alone
// would not tell where it lies.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

class ProjectilesTest : public GameTest {
protected:
    // A straight shot already moves while it is created, by the length of the current frame. One
    // step beforehand makes that length kStep.
    ProjectilesTest() { runtime->Step(kStep); }

    void Step(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step(kStep);
        }
    }

    // A health of 0 makes a dummy that has already fallen.
    static Dummy& AddDummy(Vector3 position, float health = 10) {
        SceneObject& object = SceneObject::Build("Dummy", nullptr, [&](SceneObject& root) {
            root.Add<SphereCollider>().radius = 0.3f;
            root.Add<Dummy>().health = health;
        });
        object.SetPosition(position);
        return object.Get<Dummy>();
    }

    /// A projectile template with a trigger ball, the mover `M` and the applier `A`, each set up by its function.
    template <class M, class A>
    static Shot& Template(const std::string& name, std::function<void(M&)> mover, std::function<void(A&)> applier) {
        // The build function holds its own copies of both set-up functions. They run on the
        // template, so every instance starts with the same settings.
        return DefineTemplate<Shot>(name, [=](SceneObject& root) {
            auto& ball = root.Add<SphereCollider>();
            ball.radius = 0.2f;
            ball.isTrigger = true;
            root.Add<Shot>();
            mover(root.Add<M>());
            applier(root.Add<A>());
        });
    }

    Shot& Fire(Shot& shots, Vector3 from, Vector3 to, TargetPredicate isTargetValid = AnyTarget) {
        // Deals 4, so a dummy with 10 is left with 6. The last argument is called when the flight
        // ends, and it holds a pointer to the fixture.
        return shots.Create(Plain(), 4, false, from, to, std::move(isTargetValid), [this](Shot&) { ++finished; });
    }

    /// One of each run: a restart forgets the assets of the run before.
    static PlainDamage& Plain() { return Assets::Define<PlainDamage>("TestPlainDamage"); }

    int finished = 0;
};

// --- Movers ---

TEST_F(ProjectilesTest, AStraightShotLandsOnItsTargetAndEndsItsFlightTheStepAfter) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Single>(
        "Stone", [](ProjectileMover_Linear& mover) { mover.speed = 10; }, [](auto&) {});
    Shot& stone = Fire(shots, {0, 0, 0}, {5, 0, 0});
    int reached = 0;
    // Added after the launch, which is early enough here because the shot has covered just half of
    // its way.
    stone.Mover().TargetReached.AddStatic([&] { ++reached; });
    // The frame in which it was fired counts: a quarter of a second has gone by once it is out.
    ExpectNear(stone.Object().Position(), {2.5f, 0, 0});
    ExpectNear(stone.Object().Forward(), {1, 0, 0});
    // Another 2.5 m bring it to the target, but the arrival is told in the step after that, so the
    // shot is still flying.
    Step();
    EXPECT_EQ(stone.Object().Position(), Vector3(5, 0, 0)) << "exactly on it";
    EXPECT_TRUE(stone.IsFlying());
    Step();
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(stone.Object().IsActiveSelf()) << "back in its pool";
}

TEST_F(ProjectilesTest, AShotAtAMovingTargetLandsWhereTheTargetIsNow) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Single>(
        "Chaser", [](ProjectileMover_Linear& mover) { mover.speed = 4; }, [](auto&) {});
    Vector3 target{4, 0, 0};
    // The shot is given a function instead of a point. It reads the local variable by reference,
    // so changing that variable moves the target.
    Shot& shot = shots.Create(Plain(), 1, false, {}, TargetGetter([&] { return target; }), AnyTarget, nullptr);
    Step();
    target = {2, 0, 3};
    // At 1 m per step the shot has come to x = 2 when the target jumps to (2, 0, 3). It now turns
    // straight along z and reaches (2, 0, 1).
    Step();
    ExpectNear(shot.Object().Forward(), Math::Normalized(target - shot.Object().Position()));
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 5));
    ExpectNear(shot.Object().Position(), target, 1e-5f);
}

TEST_F(ProjectilesTest, ABoomerangTellsOfItsArrivalOnceBackWhereItStarted) {
    Shot& shots = Template<ProjectileMover_Boomerang, ProjectileApplier_Single>(
        "Boomerang", [](ProjectileMover_Boomerang& mover) { mover.speed = 10; }, [](auto&) {});
    Shot& boomerang = Fire(shots, {1, 0, 0}, {6, 0, 0});
    int reached = 0;
    boomerang.Mover().TargetReached.AddStatic([&] { ++reached; });
    // The launch took it from 1 to 3.5, and this step takes it to the far end at 6.
    Step();
    EXPECT_EQ(boomerang.Object().Position(), Vector3(6, 0, 0));
    Step();
    EXPECT_EQ(reached, 0) << "at the far end it turns back";
    ExpectNear(boomerang.Object().Position(), {3.5f, 0, 0});
    ExpectNear(boomerang.Object().Forward(), {-1, 0, 0});
    // The first of these steps brings it back to its start at x = 1 and the second tells of the
    // arrival, as with a straight shot.
    Step(2);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(boomerang.Object().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(finished, 1);
}

TEST_F(ProjectilesTest, AnArcLandsOnTimeWhateverTheFrameRate) {
    struct Case {
        float step;
        float maxHeight;
    };
    // Two step lengths show that the landing does not depend on the frame rate, and a height of 0
    // that a flat arc works as well.
    for (const Case& test : {Case{0.25f, 3}, Case{0.125f, 3}, Case{0.25f, 0}}) {
        SCOPED_TRACE(testing::Message() << "step " << test.step << ", height " << test.maxHeight);
        Restart();
        runtime->Step(test.step);
        Shot& shots = Template<ProjectileMover_Arc, ProjectileApplier_Single>(
            "Arc",
            [&](ProjectileMover_Arc& mover) {
                // The flight time comes from the straight distance, 10 m at 5 m/s, so it is 2 s
                // whatever the height.
                mover.speed = 5;
                mover.maxHeight = test.maxHeight;
            },
            [](auto&) {});
        Shot& seed = Fire(shots, {0, 0, 0}, {10, 0, 0});
        // Unlike the straight mover, the arc does not move on in the frame of its launch.
        EXPECT_EQ(seed.Object().Position(), Vector3(0, 0, 0)) << "it leaves from its start";
        // Half way through the flight it stands above the midpoint at half the control point's height.
        const int half = static_cast<int>(std::lround(1 / test.step));
        for (int frame = 0; frame < half; ++frame) {
            runtime->Step(test.step);
        }
        // A quadratic curve with both ends on the ground takes half the height of its control
        // point at the middle, so a maxHeight of 3 gives 1.5.
        ExpectNear(seed.Object().Position(), {5, test.maxHeight / 2, 0});
        EXPECT_TRUE(seed.IsFlying());
        for (int frame = 0; frame < half; ++frame) {
            runtime->Step(test.step);
        }
        EXPECT_FALSE(seed.IsFlying()) << "after 2 s of game time";
        EXPECT_EQ(seed.Object().Position(), Vector3(10, 0, 0));
    }
}

TEST_F(ProjectilesTest, AnArcWithNowhereToGoEndsAtOnce) {
    Shot& shots = Template<ProjectileMover_Arc, ProjectileApplier_Single>(
        "StillArc", [](ProjectileMover_Arc& mover) { mover.speed = 5; }, [](auto&) {});
    // Start and target are the same, so the flight has no length and takes no time. Progress taken
    // as elapsed time over duration would be 0 / 0, and the position check below would fail on it,
    // since NaN equals nothing.
    Shot& seed = Fire(shots, {2, 1, 0}, {2, 1, 0});
    // No step was run, so the flight ended within Create.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(seed.IsFlying());
    EXPECT_EQ(seed.Object().Position(), Vector3(2, 1, 0)) << "a number, where it was fired";
}

// --- Deaths ---

TEST_F(ProjectilesTest, AShotDiesOncePerFlightAlsoWhenItsCallbackSendsItOffAgain) {
    // Both the area applier and the mover want it dead on arrival.
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Area>(
        "DoubleDeath",
        [](ProjectileMover_Linear& mover) {
            mover.speed = 10;
            // Makes the mover end the flight on arrival, in addition to the applier.
            mover.dieOnMoveFinished = true;
        },
        [](auto&) {});
    int deaths = 0;
    Shot* again = nullptr;
    Shot* dead = nullptr;
    // The first move of 2.5 m is longer than the way of 2 m, so the shot stands on its target at
    // once and dies in the next step.
    Shot& first = shots.Create(Plain(), 1, false, {}, Vector3{2, 0, 0}, AnyTarget, [&](Shot& finishedShot) {
        ++finished;
        dead = &finishedShot;
        if (!again) {
            // Called in the middle of the first death. The instance is already flying again when
            // the second request to die arrives, and that request must not end the new flight.
            again = &shots.Create(Plain(), 1, false, {}, Vector3{0, 0, 9}, AnyTarget, nullptr);
        }
    });
    // The handler stays on the instance when the pool reuses it, so it also hears the death of the
    // second flight. The callback given to Create belongs to one flight, which is why finished
    // stays at 1.
    first.Died.AddStatic([&] { ++deaths; });
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dead, &first);
    ASSERT_EQ(again, &first) << "the pool hands back the same instance";
    EXPECT_TRUE(again->IsFlying()) << "the late death of the first flight leaves the second alone";
    EXPECT_TRUE(again->Object().IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !again->IsFlying(); }, 3));
    ExpectNear(again->Object().Position(), {0, 0, 9}, 1e-5f);
    EXPECT_EQ(deaths, 2) << "the second flight has its own death";
    first.Die();
    EXPECT_EQ(deaths, 2) << "a dead projectile dies no more";
}

TEST_F(ProjectilesTest, AFlightNeedsAPredicateForItsTargets) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Single>("Unchecked", [](auto&) {}, [](auto&) {});
    // The error must come out of Create itself, and the check below makes sure that no active shot
    // remains from the failed launch.
    EXPECT_THROW(Fire(shots, {}, {1, 0, 0}, nullptr), std::invalid_argument);
    EXPECT_TRUE(Scenes::FindAll<Shot>().empty()) << "no projectile is left standing";
}

// --- Appliers ---

TEST_F(ProjectilesTest, APiercingShotHurtsThreeTargetsAndDiesAtTheThirdWithoutCountingTheRefused) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Single>(
        "Piercer", [](ProjectileMover_Linear& mover) { mover.speed = 3; },
        [](ProjectileApplier_Single& applier) { applier.pierceCount = 2; });
    std::vector<Dummy*> dummies;
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        // A dummy and the ball touch over a metre of the path, 0.5 on either side. The shot moves
        // 0.75 per step, so it cannot jump over one.
        dummies.push_back(&AddDummy({x, 0, 0}));
    }
    Dummy& friendly = *dummies[1];
    std::vector<float> losses;
    Shot& shot = Fire(shots, {}, {9, 0, 0}, [&](IDamageable& target) { return &target != &friendly; });
    // Added when the shot already stands at x = 0.75, within touch of the first dummy. All three
    // losses are still heard, so touches are told after the launch.
    shot.Damaged().AddStatic([&](Shot&, IDamageable&, float lost) { losses.push_back(lost); });
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 5));
    EXPECT_EQ(dummies[0]->health, 6);
    EXPECT_EQ(friendly.health, 10) << "refused: neither hurt nor counted";
    EXPECT_EQ(dummies[2]->health, 6);
    EXPECT_EQ(dummies[3]->health, 6);
    EXPECT_EQ(dummies[4]->health, 10) << "it died at the third";
    EXPECT_LT(shot.Object().Position().x, 4.5f);
    EXPECT_EQ(losses, std::vector<float>({4, 4, 4}));
}

TEST_F(ProjectilesTest, AHitTellsWhatTheTargetLostAndWhetherItFell) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Single>(
        "Killer", [](ProjectileMover_Linear& mover) { mover.speed = 3; },
        [](ProjectileApplier_Single& applier) { applier.pierceCount = 5; });
    // Has less health than the 4 that the shot deals, so the loss told is 3. The next dummy has
    // none left and must cause neither event.
    AddDummy({1, 0, 0}, 3);
    AddDummy({2, 0, 0}, 0);
    std::vector<float> losses;
    int kills = 0;
    Shot& shot = Fire(shots, {}, {3, 0, 0});
    shot.Damaged().AddStatic([&](Shot&, IDamageable&, float lost) { losses.push_back(lost); });
    shot.Killed().AddStatic([&] { ++kills; });
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 5));
    EXPECT_EQ(losses, std::vector<float>({3})) << "only what it had, and nothing from one already fallen";
    EXPECT_EQ(kills, 1);
}

TEST_F(ProjectilesTest, AnExplosionFallsOffWithDistanceAndSkipsTheFallenAndTheRefused) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Area>(
        "Blast", [](ProjectileMover_Linear& mover) { mover.speed = 20; },
        [](ProjectileApplier_Area& applier) {
            // With falloff the damage of 4 shrinks evenly to nothing at the radius of 4: 4 at the
            // centre, 2 at a distance of 2, and 0 at the edge.
            applier.radius = 4;
            applier.falloff = true;
        });
    Dummy& centre = AddDummy({6, 0, 0});
    // Ends with 8, so the distance of 2 is measured to its middle; measured to its surface, 1.7
    // away, the loss would be 2.3.
    Dummy& half = AddDummy({6, 0, 2});
    // Stands on the path as well. It is told of one hit with no loss, so passing it on the way
    // sets nothing off.
    Dummy& edge = AddDummy({2, 0, 0});
    Dummy& fallen = AddDummy({7, 0, 0}, 0);
    Dummy& spared = AddDummy({5, 0, 0});
    // At a distance of 5 even its collider, with a radius of 0.3, stays outside the blast.
    Dummy& far = AddDummy({6, 0, -5});
    int hits = 0;
    Shot& shot = Fire(shots, {0, 0, 0}, {6, 0, 0}, [&](IDamageable& target) { return &target != &spared; });
    shot.Damaged().AddStatic([&](Shot&, IDamageable& target, float) {
        ++hits;
        EXPECT_NE(&target, &fallen);
    });
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 2));
    EXPECT_EQ(centre.health, 6);
    EXPECT_EQ(half.health, 8);
    EXPECT_EQ(edge.health, 10);
    EXPECT_EQ(spared.health, 10);
    EXPECT_EQ(far.health, 10);
    EXPECT_EQ(hits, 3) << "the centre, half way and the edge, which loses nothing";
}

TEST_F(ProjectilesTest, AnAreaShotFiredWhereItStandsExplodesThereAtOnce) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Area>(
        "Mine", [](auto&) {}, [](ProjectileApplier_Area& applier) { applier.radius = 2; });
    Dummy& dummy = AddDummy({1, 0, 0});
    // Start and target are the same, so the arrival happens inside Create. The applier must
    // already be listening to the mover by then, or the blast would be lost.
    Fire(shots, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dummy.health, 6) << "a fresh instance hears its own arrival";
}

TEST_F(ProjectilesTest, AnAreaShotExplodesOnTouchAndOnArrivalThenDies) {
    Shot& shots = Template<ProjectileMover_Linear, ProjectileApplier_Area>(
        "Cluster", [](ProjectileMover_Linear& mover) { mover.speed = 3; },
        [](ProjectileApplier_Area& applier) {
            applier.radius = 1;
            // Allows one blast without dying: the touch uses it up, and the blast on arrival then
            // ends the flight.
            applier.pierceCount = 1;
            applier.applyOnCollision = true;
        });
    Dummy& first = AddDummy({2, 0, 0});
    // Stands 0.9 beside the path, while the ball touches a dummy within 0.5. It can therefore be
    // hurt by a blast and not by a touch.
    Dummy& beside = AddDummy({2, 0, 0.9f});
    // Too far from the end point for a touch as well, so its loss proves that the arrival sets off
    // a second blast.
    Dummy& last = AddDummy({6, 0, 0.8f});
    Shot& shot = Fire(shots, {}, {6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return first.health < 10; }, 2));
    EXPECT_EQ(beside.health, 6) << "the touch sets off the whole blast";
    EXPECT_TRUE(shot.IsFlying());
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 3));
    EXPECT_EQ(shot.Object().Position(), Vector3(6, 0, 0)) << "it died on arrival";
    EXPECT_EQ(last.health, 6);
}

TEST_F(ProjectilesTest, APierceCountIsSetOnlyWhereTheApplierPierces) {
    Shot& single =
        Template<ProjectileMover_Linear, ProjectileApplier_Single>("SinglePierce", [](auto&) {}, [](auto&) {});
    Shot& area = Template<ProjectileMover_Linear, ProjectileApplier_Area>("AreaPierce", [](auto&) {}, [](auto&) {});
    for (Shot* shots : {&single, &area}) {
        // Called on the templates themselves, before any shot has been fired from them.
        IProjectileApplierPiercer::TrySetPierceCount(*shots, 3);
        EXPECT_EQ(shots->Object().Get<IProjectileApplierPiercer>().PierceCount(), 3);
    }
    // Adds nothing to the base class, so it is an applier without the interface for piercing.
    class Blunt final : public ProjectileApplier {};
    Shot& blunt = DefineTemplate<Shot>("Blunt", [](SceneObject& root) {
        root.Add<Shot>();
        root.Add<ProjectileMover_Linear>();
        root.Add<Blunt>();
    });
    // Must pass without an error, although there is nothing on this shot that could take the
    // count.
    IProjectileApplierPiercer::TrySetPierceCount(blunt, 3);
    EXPECT_EQ(blunt.Object().Find<IProjectileApplierPiercer>(), nullptr);
}

}  // namespace
