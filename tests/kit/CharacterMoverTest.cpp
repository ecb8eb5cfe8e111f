/*
 * Checks the movers on tilted slabs, level ground and a navigation mesh: what their probes find,
 * how motions and turns are limited, and when a destination counts as reached. The plain Mover is
 * called directly with a destination and a limit, while CharacterMover is given a speed and a
 * direction and then walks on its rigid body as time is stepped. The probes leave their findings
 * in the mover, so the tests probe first and read the stored slope, angle or grounded state
 * afterwards. Turns of a rigid body need a physics step before the object shows them, whereas
 * turns of a scene object show at once.
 */
#include "kit/walker/CharacterMover.hpp"
#include "platform/core/Time.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace TamskAssets::Movement;

constexpr int kWalkerLayer = 1;
constexpr int kSlopeLayer = 2;
// Layers are single bits, so this covers layer 0 and the slopes. The walker's own layer is left
// out, which keeps the probes from taking its capsule for ground.
constexpr int kGroundMask = 1 << 0 | 1 << kSlopeLayer;

class CharacterMoverTest : public GameTest {
protected:
    /// A wide board tilted about z, so that it rises towards +x, whose top face passes through the origin.
    void AddSlab(float tilt, int layer = kSlopeLayer) {
        const Quaternion turn = Math::RotationZ(tilt);
        SceneObject::Build("Slab", nullptr, [&](SceneObject& root) {
            root.SetLayer(layer);
            // The centre lies half the thickness below the origin along the slab's own normal, so
            // the top face passes through the origin at any tilt.
            root.SetPosition(turn * Vector3(0, -0.5f, 0));
            root.SetRotation(turn);
            auto& box = root.Add<BoxCollider>();
            box.size = {20, 1, 20};
            box.friction = 0.8f;
        });
    }

    // The height of the slab's top face above x: at 20 degrees and x = -3 it is -3 * 0.364 =
    // -1.09.
    static float SurfaceHeight(float tilt, float x) { return x * std::tan(glm::radians(tilt)); }

    /// Someone who walks on its own rigid body, its feet at `feet`.
    CharacterMover& AddWalker(Vector3 feet, const std::function<void(CharacterMover&)>& configure = {}) {
        SceneObject& walker = SceneObject::Build("Walker", nullptr, [&](SceneObject& root) {
            root.SetLayer(kWalkerLayer);
            root.SetPosition(feet);
            auto& body = root.Add<RigidBody>();
            // Keeps the capsule upright; otherwise contact with a slope could tip it over.
            body.freezeRotation = true;
            auto& capsule = root.Add<CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.6f;
            // Half the height, which puts the capsule's lower end at the object's own position,
            // the feet.
            capsule.center = {0, 0.8f, 0};
            capsule.friction = 0;
            auto& mover = root.Add<CharacterMover>();
            // The size of the capsule: twice its radius across, and its height.
            mover.movingBodySize = {0.6f, 1.6f, 0.6f};
            mover.groundLayer = kGroundMask;
            mover.slopesLayer = 1 << kSlopeLayer;
            mover.maxSlopeLimit = 30;
            // Runs last, so a test can override the values above, as the gravity test does with
            // the ground's layer.
            if (configure) {
                configure(mover);
            }
        });
        return walker.Get<CharacterMover>();
    }
};

struct SlopeCase {
    // Both angles are in degrees.
    float tilt;
    float maxSlopeLimit;
    bool isWalkable;
};

class SlopeProbeTest : public CharacterMoverTest, public testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeProbeTest, AMotionFollowsOnlyAWalkableSlopeAndKeepsItsLength) {
    const SlopeCase slope = GetParam();
    AddSlab(slope.tilt);
    auto& mover = Spawn<Mover>([&](Mover& mover) {
        mover.Object().SetPosition({0, 0.05f, 0});
        mover.movingBodySize = {0.6f, 1.6f, 0.6f};
        mover.slopesLayer = 1 << kSlopeLayer;
        // Far enough down to meet even a gentle slope.
        mover.slopeCheckOffset = 0.6f;
        mover.maxSlopeLimit = slope.maxSlopeLimit;
    });

    Vector3 motion{3, 0, 0};
    // Rewrites the motion in place, and only if the probe finds a walkable slope.
    mover.FixMotionBySlope({}, motion);
    EXPECT_NEAR(mover.AngleWithWahtsUnder(), slope.tilt, 0.5f);
    EXPECT_EQ(mover.IsOnSlope(), slope.isWalkable);
    // Holds in both cases: the motion is turned into the slope, not shortened by it.
    EXPECT_NEAR(glm::length(motion), 3, 1e-4f);
    if (slope.isWalkable) {
        EXPECT_NEAR(glm::dot(motion, mover.slopeHit.normal), 0, 1e-3f) << "along the slope";
        // For 20 degrees the climb is 3 * 0.342 = 1.03 of the motion's length of 3.
        EXPECT_NEAR(motion.y, 3 * std::sin(glm::radians(slope.tilt)), 0.03f);
    } else {
        EXPECT_EQ(motion, Vector3(3, 0, 0));
    }
}

// A slope is followed between two bounds. 20 degrees is walkable under a limit of 30 but not under
// 15, while 2 degrees is treated as level ground though it is far below its limit.
INSTANTIATE_TEST_SUITE_P(Slopes, SlopeProbeTest,
                         testing::Values(SlopeCase{20, 30, true}, SlopeCase{20, 15, false}, SlopeCase{2, 30, false},
                                         SlopeCase{5, 30, true}, SlopeCase{28, 30, true}));

TEST_F(CharacterMoverTest, ASlopeOutOfReachIsForgotten) {
    AddSlab(20);
    auto& mover = Spawn<Mover>([](Mover& mover) {
        mover.Object().SetPosition({0, 0.05f, 0});
        mover.slopesLayer = 1 << kSlopeLayer;
        mover.maxSlopeLimit = 30;
    });
    // Finds the slab first, so that there is something to forget below.
    ASSERT_TRUE(mover.IsSlopeValid({}));

    // From this height the probe finds nothing, and it must clear the earlier hit completely; a
    // normal left behind would go on bending motions in the air.
    mover.Object().SetPosition({0, 2, 0});
    EXPECT_FALSE(mover.IsSlopeValid({}));
    EXPECT_FALSE(mover.IsOnSlope());
    EXPECT_EQ(mover.AngleWithWahtsUnder(), 0);
    EXPECT_EQ(mover.slopeHit.collider, nullptr);
    EXPECT_EQ(mover.slopeHit.normal, Vector3(0));
}

struct GroundCase {
    // Also becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char* where;
    float height;
    /// How far below the character its feet are marked, if they are.
    std::optional<float> feetBelow;
    int groundLayer;
    bool isGrounded;
};

class GroundProbeTest : public CharacterMoverTest, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundProbeTest, TheGroundProbeReachesItsOffsetBelowTheFeetOnTheGroundsLayersOnly) {
    const GroundCase ground = GetParam();
    // Level, on layer 0 and with its top at zero, so a case's height is the distance to the
    // ground.
    AddSlab(0, 0);
    auto& mover = Spawn<Mover>([&](Mover& mover) {
        mover.Object().SetPosition({0, ground.height, 0});
        mover.groundLayer = ground.groundLayer;
        if (ground.feetBelow) {
            SceneObject& feet = mover.Object().AddChild("Feet");
            // With the mover at 0.5 and its feet marked 0.5 below, the mark lies exactly on the
            // slab.
            feet.SetLocalPosition({0, -*ground.feetBelow, 0});
            mover.groundReferencePoint = feet;
        }
    });
    // The probe runs first; the plain query after it must give the same answer.
    EXPECT_EQ(mover.IsOnGround({}), ground.isGrounded);
    EXPECT_EQ(mover.IsGrounded(), ground.isGrounded);
}

INSTANTIATE_TEST_SUITE_P(Heights, GroundProbeTest,
                         testing::Values(GroundCase{"JustAbove", 0.05f, std::nullopt, Physics::kAllLayers, true},
                                         GroundCase{"BeyondTheOffset", 0.5f, std::nullopt, Physics::kAllLayers, false},
                                         // Standing that high above its feet, it reaches that much further down.
                                         GroundCase{"AboveItsMarkedFeet", 0.5f, 0.5f, Physics::kAllLayers, true},
                                         GroundCase{"OnAnotherLayer", 0.05f, std::nullopt, 1 << kSlopeLayer, false}),
                         [](const testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.where); });

TEST_F(CharacterMoverTest, AWalkerWaitsToBeLetMoveAndThenWalksUpTheSlopeAtItsFullSpeed) {
    constexpr float kTilt = 20;
    constexpr float kSpeed = 2;
    AddSlab(kTilt);
    // A little above the surface, so that the body does not start inside the slab.
    const Vector3 start{-3, SurfaceHeight(kTilt, -3) + 0.02f, 0};
    auto& walker = AddWalker(start, [&](CharacterMover& walker) {
        // Speed and direction are set before the walker may move, and by themselves they must not
        // set it going.
        walker.SetLinearSpeed(kSpeed);
        walker.SetDirection(Math::kRight);
    });

    StepSeconds(0.5f);
    EXPECT_NEAR(walker.Object().Position().x, start.x, 0.05f) << "it stands until it may move";
    EXPECT_FALSE(walker.CanMove());

    walker.SetCanMove(true);
    const Vector3 from = walker.Object().Position();
    StepSeconds(1);
    EXPECT_TRUE(walker.IsOnSlope());
    // The climb that it already has counts in the length that it keeps, so it goes a little faster than level.
    EXPECT_GE(glm::length(walker.CurrentMotion()), kSpeed - 0.01f);
    // The upper bound is 2 / cos 20 = 2.13, against a level speed of 2.
    EXPECT_LE(glm::length(walker.CurrentMotion()), kSpeed / std::cos(glm::radians(kTilt)) + 0.01f);
    // A motion at right angles to the surface's normal runs along the surface.
    EXPECT_NEAR(glm::dot(Math::Normalized(walker.CurrentMotion()), walker.slopeHit.normal), 0, 0.05f);
    const Vector3 climbed = walker.Object().Position() - from;
    EXPECT_NEAR(glm::length(climbed), kSpeed, 0.2f) << "a second at full speed along the slope";
    // One second along the slope climbs 2 * sin 20 = 0.68.
    EXPECT_NEAR(climbed.y, kSpeed * std::sin(glm::radians(kTilt)), 0.1f);
    // Level and across the slope, which rises towards +x.
    EXPECT_NEAR(glm::length(Math::Normalized(walker.SlopeEulerAngles()) - Vector3(0, 0, -1)), 0, 1e-3f);

    // Told to tilt with the slope, it faces up along it rather than level.
    walker.setGraphicRotationOnSlope = true;
    // The limit for a body is in degrees, so 90 allows the whole quarter turn to the right in one
    // call.
    walker.RotateTo(*walker.m_Rigidbody, Math::kRight, 90);
    // The body's turn reaches its object through the physics, which needs a moment to step.
    StepSeconds(0.05f);
    EXPECT_NEAR(Math::Angle(walker.Object().Forward(), Math::RotationZ(kTilt) * Math::kRight), 0, 2);
    // A figure turned the same way lays its right side along the level line across the slope.
    SceneObject& figure = SceneObject::Create("Figure");
    // For a scene object the limit is in radians: half a turn, enough to reach any facing at once.
    walker.RotateTo(figure, Math::kForward, Math::kPi);
    EXPECT_NEAR(Math::Angle(figure.Right(), walker.SlopeEulerAngles()), 0, 1);

    walker.SetCanMove(false);
    // Gives the walker time to come to rest before the position to compare with is taken.
    StepSeconds(0.1f);
    const Vector3 stopped = walker.Object().Position();
    StepSeconds(0.5f);
    EXPECT_NEAR(walker.Object().Position().x, stopped.x, 0.05f);
}

struct GravityCase {
    const char* where;
    bool useCustomeGravity;
    /// What lies below: no slab, or one of this tilt.
    std::optional<float> tilt;
    /// How far it sinks in a quarter of a second.
    float expectedDrop;
};

class GravityTest : public CharacterMoverTest, public testing::WithParamInterface<GravityCase> {};

TEST_P(GravityTest, TheMoversOwnGravityPullsOnlyWhereNothingIsUnderfoot) {
    const GravityCase gravity = GetParam();
    if (gravity.tilt) {
        AddSlab(*gravity.tilt);
    }
    // Hanging just clear of the slab, within reach of the probes, which take only level ground for ground.
    auto& walker = AddWalker({0, 0.2f, 0}, [&](CharacterMover& walker) {
        // Leaves the slab's layer out, so the ground probe cannot report it and only the slope
        // probe is left to judge it.
        walker.groundLayer = 1 << 0;
        walker.SetUseCustomeGravity(gravity.useCustomeGravity);
        walker.SetCustomeGravity({0, -20, 0});
    });
    StepSeconds(0.25f);
    // The two kinds of gravity exclude each other: turning on the mover's own switches off the
    // platform's on the body.
    EXPECT_EQ(walker.m_Rigidbody->useGravity, !gravity.useCustomeGravity);
    EXPECT_NEAR(0.2f - walker.Object().Position().y, gravity.expectedDrop, 0.05f);
}

// Free fall for a quarter of a second covers 9.81 * 0.0625 / 2 = 0.31. The slab of 40 degrees lies
// beyond the walker's limit of 30, and there it must hang where it is.
INSTANTIATE_TEST_SUITE_P(
    Places, GravityTest,
    testing::Values(GravityCase{"ThePlatformsInTheAir", false, std::nullopt, 9.81f * 0.25f * 0.25f / 2},
                    // Its own gravity pulls for one physics step on the velocity that it sets afresh every frame, so
                    // the body sinks at a steady pace instead of falling ever faster.
                    GravityCase{"OwnInTheAir", true, std::nullopt, 20 * Time::kFixedDelta * 0.25f},
                    // Steeper than walkable is neither ground nor level, so it gets none.
                    GravityCase{"OwnOverATooSteepSlope", true, 40, 0}),
    [](const testing::TestParamInfo<GravityCase>& info) { return std::string(info.param.where); });

TEST_F(CharacterMoverTest, ArrivalIsWithinTheLargerStoppingDistance) {
    auto& mover = Spawn<Mover>([](Mover& mover) { mover.Object().SetPosition({0, 0, 0}); });
    mover.stoppingDistance = 0.5f;
    // The larger of the mover's own 0.5 and the distance passed decides: 2 here, but 0.5 where
    // only 0.1 is passed. Without a second argument its own applies, and a destination at exactly
    // that distance counts as reached.
    EXPECT_TRUE(mover.HasRaeched({1.9f, 0, 0}, 2));
    EXPECT_FALSE(mover.HasRaeched({2.1f, 0, 0}, 2));
    EXPECT_TRUE(mover.HasRaeched({0.4f, 0, 0}, 0.1f)) << "never nearer than its own";
    EXPECT_FALSE(mover.HasRaeched({1.9f, 0, 0}));
    EXPECT_TRUE(mover.HasRaeched({0.5f, 0, 0}));
    // The second argument is a position here, so the distance is measured between the two points
    // and not from the mover.
    EXPECT_TRUE(mover.HasRaeched({5, 0, 0}, {5, 0, 0.5f}));
    EXPECT_FALSE(mover.HasRaeched({5, 0, 0}, {5, 0, 0.6f}));
}

TEST_F(CharacterMoverTest, StepsAreCutToTheirLimitAndTurnsCountRadiansForATransformAndDegreesForABody) {
    auto& mover = Spawn<Mover>();
    SceneObject& box = SceneObject::Create("Box");
    // The destination is 5 away and the limit is 1, so a fifth of the way is taken: 0.6 and 0.8.
    mover.Move(box, {3, 0, 4}, 1);
    EXPECT_NEAR(glm::length(box.Position() - Vector3(0.6f, 0, 0.8f)), 0, 1e-5f);
    // The box started at the origin, so its position equals the step it has made.
    EXPECT_EQ(mover.CurrentMotion(), box.Position());
    // Only 0.2 is left, less than the limit, so the box must stop on the destination and not
    // overshoot.
    mover.Move(box, {0.6f, 0, 1}, 1);
    EXPECT_NEAR(glm::length(box.Position() - Vector3(0.6f, 0, 1)), 0, 1e-5f) << "a nearer destination is reached";

    mover.RotateTo(box, Math::kRight, 0.5f);
    // Half a radian is about 28.6 degrees, less than the quarter turn asked for.
    EXPECT_NEAR(Math::Angle(box.Forward(), Math::kForward), 0.5f * Math::kRadiansToDegrees, 0.01f);
    const Vector3 facing = box.Forward();
    // Too short to give a direction. Normalising it regardless would turn the box on mere rounding
    // noise.
    mover.RotateTo(box, Vector3(1e-6f, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(box.Forward() - facing), 0, 1e-6f) << "no way to face keeps the facing";

    auto& body = Spawn<RigidBody>([](RigidBody& body) {
        // Nothing but the requested turn should act on the body.
        body.useGravity = false;
        body.Object().Add<SphereCollider>();
    });
    mover.RotateTo(body, Math::kRight, 10);
    StepSeconds(0.05f);
    EXPECT_NEAR(Math::Angle(body.Object().Forward(), Math::kForward), 10, 0.01f);
    // A zero direction must leave the 10 degrees already turned as they are.
    mover.RotateTo(body, Vector3(0), 10);
    StepSeconds(0.05f);
    EXPECT_NEAR(Math::Angle(body.Object().Forward(), Math::kForward), 10, 0.01f);
}

class MoverOnNavMeshTest : public CharacterMoverTest {
protected:
    // The floor is described twice with the same box, once for finding paths and once for the
    // physics. Both tops lie at zero and have to stay in step, or bodies would stand off the mesh.
    MoverOnNavMeshTest() {
        SceneObject::Build("Floor", nullptr, [](SceneObject& root) {
            root.Add<NavMeshSource>().AddBox({0, -0.5f, 0}, {20, 1, 20});
            auto& box = root.Add<BoxCollider>();
            box.size = {20, 1, 20};
            box.center = {0, -0.5f, 0};
        });
    }

    /// A mover with the agent that finds its way, on one object.
    Mover& AddAgentMover(Vector3 feet) {
        SceneObject& walker = SceneObject::Build("Walker", nullptr, [&](SceneObject& root) {
            root.SetPosition(feet);
            root.Add<NavMeshAgent>().radius = 0.3f;
            root.Add<Mover>();
        });
        return walker.Get<Mover>();
    }
};

TEST_F(MoverOnNavMeshTest, TheMoverStepsAlongTheAgentsPathUntilItHandsTheWalkingBack) {
    Mover& mover = AddAgentMover({-4, 0, 0});
    NavMeshAgent& agent = mover.Object().Get<NavMeshAgent>();
    const Vector3 destination{4, 0, 2};
    constexpr float kStep = 0.1f;
    float longestStep = 0;
    const bool arrived = StepUntil([&] {
        // Called again for each frame, because in this form the mover makes the steps itself and
        // the agent only supplies the path.
        mover.Move(agent, destination, kStep, 0.2f, true);
        longestStep = std::max(longestStep, glm::length(mover.CurrentMotion()));
        return mover.HasRaeched(destination, 0.05f);
    });
    ASSERT_TRUE(arrived);
    // While the mover does the walking, the agent must not also write the object's position or
    // facing, or the two would work against each other.
    EXPECT_FALSE(agent.UpdatePosition());
    EXPECT_FALSE(agent.UpdateRotation());
    // The longest step equals the limit, so it is reached on the way but not exceeded.
    EXPECT_NEAR(longestStep, kStep, 1e-4f);
    // The agent's own idea of where it is has to follow the object, or its path would drift away
    // from the walker.
    EXPECT_NEAR(glm::length(agent.NextPosition() - mover.Object().Position()), 0, 0.05f);
    EXPECT_LT(Math::Angle(mover.Object().Forward(), Vector3(4, 0, 1)), 90) << "it faced the way it went";

    // The form without a step hands position and facing back to the agent. One call is enough, and
    // the wait below merely lets frames pass.
    mover.Move(agent, {-4, 0, 0});
    EXPECT_TRUE(agent.UpdatePosition());
    EXPECT_TRUE(agent.UpdateRotation());
    ASSERT_TRUE(StepUntil([&] { return mover.HasRaeched({-4, 0, 0}); }));
}

struct ApproachCase {
    float distance;
    float maxDistanceDelta;
    // The smaller of the distance and the step, since the stopping distance of 10 used below
    // covers all the cases.
    float expectedSpeed;
};

class ApproachTest : public MoverOnNavMeshTest, public testing::WithParamInterface<ApproachCase> {};

TEST_P(ApproachTest, ABodyOnThePathSlowsOnlyWithinBothTheStoppingDistanceAndItsStep) {
    const ApproachCase approach = GetParam();
    Mover& mover = AddAgentMover({0, 0, 0});
    auto& body = mover.Object().Add<RigidBody>();
    body.freezeRotation = true;
    mover.Object().Add<SphereCollider>().center = {0, 0.5f, 0};
    NavMeshAgent& agent = mover.Object().Get<NavMeshAgent>();
    const Vector3 destination{approach.distance, 0, 0};

    // The first call sets the destination and the frame gives the agent time to find its path; the
    // motion is measured on the second.
    mover.Move(agent, body, destination, approach.maxDistanceDelta, 10, false);
    StepFrames();
    mover.Move(agent, body, destination, approach.maxDistanceDelta, 10, false);
    const Vector3 motion = mover.CurrentMotion();
    // Only the level part is compared, because gravity may add a vertical one to the body's
    // motion.
    EXPECT_NEAR(glm::length(Vector2(motion.x, motion.z)), approach.expectedSpeed, 0.02f);
    EXPECT_GT(motion.x, 0);
}

// From 3 away the step of 2 sets the speed. From 0.3 away the distance does, unless the step is
// smaller still, as with 0.2.
INSTANTIATE_TEST_SUITE_P(Distances, ApproachTest,
                         testing::Values(ApproachCase{3, 2, 2}, ApproachCase{0.3f, 2, 0.3f},
                                         ApproachCase{0.3f, 0.2f, 0.2f}));

TEST_F(MoverOnNavMeshTest, AWheelchairTurnsTowardsItsWayByAtMostItsAngleAStep) {
    Mover& mover = AddAgentMover({0, 0, -4});
    NavMeshAgent& agent = mover.Object().Get<NavMeshAgent>();
    // Lies straight to the right of a mover that faces forward, so a quarter turn is needed.
    const Vector3 destination{6, 0, -4};
    mover.WheelchairMove(agent, destination, 0.1f, 0.2f, true);
    StepFrames();
    const Vector3 from = mover.Object().Position();
    mover.WheelchairMove(agent, destination, 0.1f, 0.2f, true);
    const Vector3 step = mover.Object().Position() - from;
    EXPECT_NEAR(glm::length(step), 0.1f, 1e-4f);
    // One turn of 0.2 radians is about 11.5 degrees, so the first step goes mostly forward
    // although the destination is to the side.
    EXPECT_NEAR(Math::Angle(step, Math::kForward), 0.2f * Math::kRadiansToDegrees, 0.05f) << "still mostly ahead";
    // A wheelchair cannot slide sideways, so its facing and its step must agree.
    EXPECT_NEAR(Math::Angle(mover.Object().Forward(), step), 0, 0.05f);

    // About eight turns of 0.2 radians make up the quarter turn, and the curve this causes must
    // not keep it from arriving.
    ASSERT_TRUE(StepUntil([&] {
        mover.WheelchairMove(agent, destination, 0.1f, 0.2f, true);
        return mover.HasRaeched(destination);
    }));
}

}  // namespace
