/*
 * Checks how the movers drive a scene object, those with a nav mesh through its NavMeshAgent and
 * the physics one through its RigidBody. Both fixtures lay a floor whose top is at y = 0 and build
 * one walker at a time, letting the test adjust the mover after the shared values are set. A test
 * then gives a direction, destination or hold, steps frames so the mover can act, and reads back
 * the agent, the body or the object's position. Because speeds, angles and durations are chosen
 * together, the expected distances follow from simple multiplication.
 */
#include "kit/movement/DirectionalMovement_NavMesh.hpp"
#include "kit/movement/DirectionalMovement_Physics.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "platform/core/Random.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/GameTest.hpp"

#include <set>

namespace {

using namespace DrelkAssets::Navigation;

// Used both as the ground's layer and as the bit 1 << 6 in a walker's mask; if the two differed,
// walkers would find no ground.
constexpr int kGroundLayer = 6;

float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

// Leaves out y, so that falling doesn't count as walking.
float HorizontalSpeed(const RigidBody& body) {
    return glm::length(Vector2(body.Velocity().x, body.Velocity().z));
}

class NavMeshMoversTest : public GameTest {
protected:
    NavMeshMoversTest() {
        // The box is centred half a unit down and is 1 high, so its top is at y = 0; it reaches 15
        // units from the origin along x and z.
        Spawn<NavMeshSource>([](NavMeshSource& floor) { floor.AddBox({0, -0.5f, 0}, {30, 1, 30}); });
    }

    // The mover is added after its agent, and `configure` runs last, so whatever it sets replaces
    // the speed of 3 and the turn rate of 360.
    template <class Mover>
    Mover& AddMover(Vector3 feet, const std::function<void(Mover&)>& configure = {}) {
        SceneObject& walker = SceneObject::Build("Walker", nullptr, [&](SceneObject& root) {
            root.SetPosition(feet);
            root.Add<NavMeshAgent>();
            auto& mover = root.Add<Mover>();
            mover.linearSpeed = 3;
            mover.angularSpeed = 360;
            if (configure) {
                configure(mover);
            }
        });
        return walker.Get<Mover>();
    }
};

// Ratio and speed multiply: 4 at ratio 0.5 gives 2. When the product is 0, by either factor, the
// acceleration becomes unlimited so the agent stops at once; a ratio above 0 brings back 16.
TEST_F(NavMeshMoversTest, APositionalMoverPutsItsSpeedsIntoTheAgentAndStopsDeadWhenHeld) {
    auto& crow = AddMover<PositionalMovement_NavMesh>({0, 0, 0}, [](PositionalMovement_NavMesh& mover) {
        mover.linearSpeed = 4;
        mover.angularSpeed = 200;
        // Held before the first frame, so the hold has to carry over into the agent once the mover
        // has started.
        mover.SetCanMove(false);
    });
    StepFrames();
    NavMeshAgent& agent = crow.Agent();
    EXPECT_EQ(agent.speed, 4);
    EXPECT_EQ(agent.acceleration, 16);
    EXPECT_EQ(agent.angularSpeed, 200);
    EXPECT_TRUE(agent.isStopped);

    crow.SetCanMove(true);
    EXPECT_FALSE(agent.isStopped);
    crow.SetLinearSpeedRatio(0);
    EXPECT_EQ(agent.speed, 0);
    EXPECT_EQ(agent.acceleration, NavMeshAgent::kUnlimitedAcceleration) << "no sliding on";
    crow.SetLinearSpeedRatio(0.5f);
    EXPECT_EQ(agent.speed, 2);
    EXPECT_EQ(agent.acceleration, 16) << "the ratio leaves the acceleration alone";
    crow.SetLinearSpeed(0);
    EXPECT_EQ(agent.acceleration, NavMeshAgent::kUnlimitedAcceleration);
}

TEST_F(NavMeshMoversTest, APositionalMoverTellsItMovesFromTheMomentItIsSentAndIgnoresNearlyTheSamePlace) {
    // The way is 12 units at speed 3, about 4 seconds, so after one second the crow is still well
    // short of its goal.
    auto& crow = AddMover<PositionalMovement_NavMesh>({-6, 0, 0});
    StepFrames();
    EXPECT_FALSE(crow.IsMoving());

    crow.SetDestination({6, 0, 0});
    EXPECT_TRUE(crow.IsMoving()) << "while its way is being found";
    StepSeconds(1);
    ASSERT_TRUE(crow.IsMoving());
    const Vector3 goal = crow.Destination();
    // Asked again every frame, or for a place 0.2 away, it keeps the way it has.
    for (const Vector3& again : {Vector3(6, 0, 0), Vector3(6, 0, 0.2f), Vector3(5.8f, 0, 0)}) {
        // These lie 0, 0.2 and 0.2 from the goal. No pending path and an exactly equal destination
        // show that the request was dropped rather than answered with a similar path.
        crow.SetDestination(again);
        EXPECT_FALSE(crow.Agent().PathPending());
        EXPECT_EQ(crow.Destination(), goal);
    }
    crow.SetDestination({6, 0, 0.3f});
    EXPECT_NEAR(crow.Destination().z, 0.3f, 0.01f) << "0.3 away is a new place";

    ASSERT_TRUE(StepUntil([&] { return !crow.IsMoving(); }, 10));
    EXPECT_LT(HorizontalDistance(crow.Object().Position(), {6, 0, 0.3f}), 0.1f);

    // Held where it is, it no longer counts as walking.
    crow.SetDestination({-6, 0, 0});
    // Lets the crow pick up speed toward the far side, so that the hold has a motion to brake.
    StepSeconds(0.5f);
    crow.SetCanMove(false);
    EXPECT_FALSE(crow.IsMoving());
    const Vector3 held = crow.Object().Position();
    StepSeconds(1);
    // The hold stops the agent without clearing its speed, so a short run-out is allowed;
    // unbraked, it would cover about 3 units in this second.
    EXPECT_LT(HorizontalDistance(crow.Object().Position(), held), 0.5f) << "it only brakes";
}

// Comparing whole sets checks two things: both ends get drawn, and nothing outside the range does.
// The range {9, 9} must still yield 9, which a draw that excluded its upper end could not give.
TEST_F(NavMeshMoversTest, EachPositionalMoverDrawsAnAvoidancePriorityFromBothEndsOfItsRange) {
    // A fixed seed makes the 24 draws the same on each run, so a missing end can't come down to
    // luck.
    Random::Seed(7);
    for (const auto& [range, expected] :
         std::vector<std::pair<glm::ivec2, std::set<int>>>{{{3, 4}, {3, 4}}, {{9, 9}, {9}}}) {
        std::set<int> drawn;
        for (int i = 0; i < 24; ++i) {
            auto& crow = AddMover<PositionalMovement_NavMesh>(
                {0, 0, 0}, [&](PositionalMovement_NavMesh& mover) { mover.avoidancePriorityRange = range; });
            StepFrames();
            drawn.insert(crow.Agent().avoidancePriority);
            // Removes the crow before the next one is placed on the same spot.
            crow.Object().Destroy();
        }
        EXPECT_EQ(drawn, expected) << range.x << " to " << range.y;
    }
}

TEST_F(NavMeshMoversTest, ADirectionalMoverWalksAndTurnsTheWayItIsToldAtItsSpeedAndRatio) {
    auto& keeper = AddMover<DirectionalMovement_NavMesh>({0, 0, 0});
    StepFrames();
    keeper.SetMovementDirection({1, 0, 0});
    keeper.SetLinearSpeedRatio(0.5f);
    EXPECT_TRUE(keeper.IsMoving());
    StepSeconds(1);
    // 3 units a second at ratio 0.5 for one second makes 1.5. The ratio slows the walk alone: at
    // 360 degrees a second the quarter turn takes 0.25 seconds.
    EXPECT_NEAR(keeper.Object().Position().x, 1.5f, 0.1f);
    EXPECT_LT(Math::Angle(keeper.Object().Forward(), {1, 0, 0}), 1) << "it turned within a quarter of a second";

    // Told no way, it keeps its place and its facing; held, it does not move either.
    keeper.SetMovementDirection({0, 0, 0});
    EXPECT_FALSE(keeper.IsMoving());
    const Vector3 resting = keeper.Object().Position();
    const Quaternion facing = keeper.Object().Rotation();
    StepSeconds(0.5f);
    // Exact equality, since a walker without a direction must not coast or drift at all.
    EXPECT_EQ(keeper.Object().Position(), resting);
    EXPECT_EQ(keeper.Object().Rotation(), facing);

    keeper.SetMovementDirection({0, 0, 1});
    // The direction stays set while the walker is held, so IsMoving has to take the hold into
    // account as well.
    keeper.SetCanMove(false);
    EXPECT_FALSE(keeper.IsMoving());
    EXPECT_TRUE(keeper.Agent().isStopped);
    StepSeconds(0.5f);
    EXPECT_EQ(keeper.Object().Position(), resting);
}

TEST_F(NavMeshMoversTest, LookingTurnsAtOnceOrAtTheAngularSpeedAndLookingAtItselfKeepsTheFacing) {
    auto& keeper = AddMover<DirectionalMovement_NavMesh>({0, 0, 0}, [](auto& mover) { mover.angularSpeed = 90; });
    StepFrames();
    // Turns fully within the call, whatever the angular speed of 90.
    keeper.LookAt({5, 0, 0});
    EXPECT_LT(Math::Angle(keeper.Object().Forward(), {1, 0, 0}), 0.01f);
    // The direction to its own position has no length, so there is nothing to turn toward and the
    // facing must stay as it was.
    keeper.LookAt(keeper.Object().Position());
    EXPECT_LT(Math::Angle(keeper.Object().Forward(), {1, 0, 0}), 0.01f);

    // Each call turns by one frame's share, 90 / 60 = 1.5 degrees, so 30 calls give 45 of the 90
    // degrees between +x and -z. It must be called every frame to keep turning.
    for (int i = 0; i < 30; ++i) {
        keeper.GradualLookAt({0, 0, -5});
        StepFrames();
    }
    EXPECT_NEAR(Math::Angle(keeper.Object().Forward(), {1, 0, 0}), 45, 2) << "90 degrees a second for half a second";
}

class PhysicsMoverTest : public GameTest {
protected:
    /// Ground on its own layer over x from -10 to 10 and z from -10 to 0, with a cliff along z = 0.
    PhysicsMoverTest() {
        SceneObject::Build("Ground", nullptr, [](SceneObject& root) {
            root.SetLayer(kGroundLayer);
            root.SetPosition({0, -0.5f, -5});
            auto& box = root.Add<BoxCollider>();
            box.size = {20, 1, 10};
            // With no friction on either box, the ground doesn't slow a walker and its measured
            // speed is what the mover set.
            box.friction = 0;
        });
    }

    // Placed at y = 0.2, the 0.4 box rests exactly on the ground. `configure` runs last and can
    // replace any value set here, the ground mask included.
    DirectionalMovement_Physics& AddWalker(Vector3 position,
                                           const std::function<void(DirectionalMovement_Physics&)>& configure) {
        SceneObject& walker = SceneObject::Build("Walker", nullptr, [&](SceneObject& root) {
            root.SetPosition(position);
            auto& body = root.Add<RigidBody>();
            body.freezeRotation = true;
            auto& box = root.Add<BoxCollider>();
            box.size = {0.4f, 0.4f, 0.4f};
            box.friction = 0;
            auto& mover = root.Add<DirectionalMovement_Physics>();
            mover.linearSpeed = 2;
            mover.angularSpeed = 180;
            mover.radius = 0.5f;
            mover.groundLayerMask = 1 << kGroundLayer;
            configure(mover);
        });
        return walker.Get<DirectionalMovement_Physics>();
    }
};

// From z = -0.2 a probe 0.5 long ends at z = -0.2 + 0.5 cos(angle): 0.05 at 60 degrees, past the
// rim, but -0.07 at 75, on the ground. The walk is slowed by the cosine of the turn, 2 * 0.259 =
// 0.52.
TEST_F(PhysicsMoverTest, AtACliffAWalkerSlidesAlongTheRimSlowedByItsTurnAndStopsWhereNoWayIsLeft) {
    auto& walker = AddWalker({0, 0.2f, -0.2f}, [](DirectionalMovement_Physics& mover) {
        mover.stayOnGroundStep = 15;
        mover.stayOnGroundMaxAngle = 90;
    });
    walker.SetMovementDirection({0, 0, 1});
    StepFrames(3);
    // Straight on, and up to 60 degrees aside, lies over the edge: 75 degrees is the first turn that finds ground.
    RigidBody& body = *walker.rigidbody;
    EXPECT_NEAR(HorizontalSpeed(body), 2 * std::cos(glm::radians(75.0f)), 0.02f);
    EXPECT_GT(std::abs(body.Velocity().x), 0.4f) << "along the rim";
    EXPECT_LT(Math::Angle(walker.Object().Forward(), {0, 0, 1}), 1) << "facing the way it is told";

    // The slide also drifts toward the rim by about 0.13 a second. Past z = -0.13 a turn of 75
    // degrees reaches over the edge too, and at 90, the widest allowed, the cosine leaves no
    // speed.
    ASSERT_TRUE(StepUntil([&] { return HorizontalSpeed(body) < 1e-3f; }, 10));
    EXPECT_GT(walker.Object().Position().y, 0) << "still on the ground";
    EXPECT_LT(walker.Object().Position().z, 0);
}

// With a step of 0, straight on is tried once: full speed over ground, none at the cliff. A widest
// turn of 0 holds the walker even with ground ahead. An empty mask turns the ground check off, so
// the walker keeps its speed of 2 toward the cliff.
TEST_F(PhysicsMoverTest, WithoutTurnsAsideAWalkerTriesOnlyStraightOnAndWithoutGroundLayersItNeverFeels) {
    struct Case {
        const char* story;
        float step;
        float maxAngle;
        int mask;
        Vector3 direction;
        float speed;
    };
    // A step of 0, the default, used to try straight on for ever when it found no ground there.
    for (const Case& c : std::vector<Case>{
             {"no step, ground ahead", 0, 90, 1 << kGroundLayer, {1, 0, 0}, 2},
             {"no step, cliff ahead", 0, 90, 1 << kGroundLayer, {0, 0, 1}, 0},
             {"no widest turn, ground ahead", 15, 0, 1 << kGroundLayer, {1, 0, 0}, 0},
             {"no ground layers, cliff ahead", 15, 90, 0, {0, 0, 1}, 2},
         }) {
        auto& walker = AddWalker({0, 0.2f, -0.2f}, [&](DirectionalMovement_Physics& mover) {
            mover.stayOnGroundStep = c.step;
            mover.stayOnGroundMaxAngle = c.maxAngle;
            mover.groundLayerMask = c.mask;
        });
        walker.SetMovementDirection(c.direction);
        StepFrames(2);
        EXPECT_NEAR(HorizontalSpeed(*walker.rigidbody), c.speed, 0.02f) << c.story;
        // Removed at once rather than later, because the next case puts its walker in the same
        // place and the two boxes would collide.
        walker.Object().DestroyImmediately();
    }
}

TEST_F(PhysicsMoverTest, AHeldWalkerLosesItsWalkAndSpinButNotItsFall) {
    // Starts 3 units up with no ground mask, so it can walk in the air while gravity pulls it
    // down.
    auto& walker = AddWalker({0, 3, -5}, [](DirectionalMovement_Physics& mover) { mover.groundLayerMask = 0; });
    walker.SetMovementDirection({1, 0, 0});
    StepFrames(2);
    RigidBody& body = *walker.rigidbody;
    ASSERT_NEAR(HorizontalSpeed(body), 2, 0.02f);

    walker.SetCanMove(false);
    // Given after the hold, so the spin has to be cleared while the frames run and not by the
    // SetCanMove call.
    body.SetAngularVelocity({0, 3, 0});
    StepFrames(2);
    EXPECT_EQ(HorizontalSpeed(body), 0);
    EXPECT_EQ(body.AngularVelocity(), Vector3(0, 0, 0));
    EXPECT_LT(body.Velocity().y, -0.1f) << "gravity goes on";

    // Teleporting moves the object itself.
    walker.TeleportToPosition({4, 2, -4});
    EXPECT_EQ(walker.Object().Position(), Vector3(4, 2, -4));
}

}  // namespace
