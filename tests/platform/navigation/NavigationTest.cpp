/*
 * Builds small floors out of NavMeshSource boxes, ramps, triangles and colliders, then checks the
 * paths NavMesh finds over them and the way NavMeshAgent walks those paths. Spawning, disabling or
 * destroying a source changes the mesh with no call to Bake, while turning a collider off or into
 * a trigger is followed by an explicit one. The mesh ends an agent's radius of 0.5 inside each
 * edge, so many expected numbers are an edge less 0.5. Loops that reuse a spot destroy their
 * objects or restart the scene first, as leftovers would join the next case.
 */
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshShapes.hpp"
#include "support/GameTest.hpp"

#include <array>
#include <functional>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class NavigationTest : public GameTest {
protected:
    /// A floor with its top at y = 0, of the given size around the origin.
    NavMeshSource& AddFloor(Vector3 center, Vector2 size) {
        // The box is 1 unit thick and its centre lies half a unit below the given one, so its
        // upper face is level with center.y.
        return Spawn<NavMeshSource>(
            [&](NavMeshSource& source) { source.AddBox(center + Vector3(0, -0.5f, 0), {size.x, 1, size.y}); });
    }

    // The position is set before configure runs, so configure can still turn or move the object.
    // An empty configure is skipped, as calling an empty std::function throws.
    NavMeshAgent& AddAgent(Vector3 position, const std::function<void(NavMeshAgent&)>& configure = {}) {
        return Spawn<NavMeshAgent>([&](NavMeshAgent& agent) {
            agent.Object().SetPosition(position);
            if (configure) {
                configure(agent);
            }
        });
    }

    /// Walks until the agent is at rest at its destination, as a walker waiting on it would see it.
    [[nodiscard]] bool WalkToTheEnd(const NavMeshAgent& agent, float timeoutSeconds = 30) {
        // A pending path must be ruled out as well as a short distance. An agent that was never
        // sent anywhere reports a distance of 0, so SetDestination has to come before this call or
        // it succeeds at once.
        return StepUntil([&] { return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance; },
                         timeoutSeconds);
    }
};

// Leaves height out, so an agent's base offset or a small error in the ground's height does not
// count as distance.
float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

TEST_F(NavigationTest, APathGoesAroundAHoleAndNoPathIsEmpty) {
    // A square frame of floor around a hole 8 units wide, and an island beyond a gap.
    AddFloor({0, 0, 7}, {20, 6});
    AddFloor({0, 0, -7}, {20, 6});
    AddFloor({7, 0, 0}, {6, 8});
    AddFloor({-7, 0, 0}, {6, 8});
    AddFloor({30, 0, 0}, {6, 6});

    // The hole spans -4 to 4 on both axes, and the straight line between these two points runs
    // through its middle. The island starts at x = 27, 17 units beyond the frame's edge at x = 10.
    const NavMeshPath around = NavMesh::CalculatePath({-7, 0, 0}, {7, 0, 0});
    EXPECT_EQ(around.status, NavMeshPathStatus::Complete);
    // Start, end and at least two bends. It is an assertion because front() and back() below need
    // a path that is not empty.
    ASSERT_THAT(around.corners, SizeIs(testing::Ge(4u)));
    EXPECT_NEAR(HorizontalDistance(around.corners.front(), {-7, 0, 0}), 0, 0.01f);
    EXPECT_NEAR(HorizontalDistance(around.corners.back(), {7, 0, 0}), 0, 0.01f);
    for (std::size_t i = 1; i < around.corners.size(); ++i) {
        // Walks each leg in steps of a twentieth. The forbidden square reaches to 3 rather than 4,
        // which leaves a margin for corners cut close to the rim.
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vector3 point = Math::Lerp(around.corners[i - 1], around.corners[i], t);
            EXPECT_FALSE(std::abs(point.x) < 3 && std::abs(point.z) < 3)
                << "crosses the hole at " << point.x << ", " << point.z;
        }
    }
    // The straight line is 14 units long. By way of bends at (-4.5, 4.5) and (4.5, 4.5) it is
    // about 5.15 + 9 + 5.15 = 19.3.
    EXPECT_GT(around.Length(), 14 + 2);

    // The mesh keeps an agent's radius from the rim of the hole, and at most a sample of the ground more.
    const std::optional<Vector3> rim = NavMesh::SamplePosition({0, 0, 3}, 2);
    // The search from z = 3 has 1.5 units to go to the mesh at 4.5, within its reach of 2. From z
    // = 1 it would need 3.5, so the sample further down finds nothing.
    ASSERT_TRUE(rim);
    EXPECT_GE(rim->z, 4.5f);
    EXPECT_LE(rim->z, 4.5f + NavMesh::Settings().voxelSize);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 1}, 2));

    const NavMeshPath toTheIsland = NavMesh::CalculatePath({-7, 0, 0}, {30, 0, 0});
    EXPECT_EQ(toTheIsland.status, NavMeshPathStatus::Partial);
    EXPECT_LT(toTheIsland.corners.back().x, 10.1f) << "it ends where the frame comes nearest to the island";

    // In turn: a goal 20 units up in the air, a start 30 units past the floor's edge, and a start
    // 9 units below the ground. An end with no mesh near it makes the path Invalid, where an
    // unreachable one makes it Partial.
    for (const auto& [from, to] : std::vector<std::pair<Vector3, Vector3>>{
             {{-7, 0, 0}, {0, 20, 0}}, {{0, 0, 40}, {7, 0, 0}}, {{0, -9, 0}, {7, 0, 0}}}) {
        const NavMeshPath none = NavMesh::CalculatePath(from, to);
        EXPECT_EQ(none.status, NavMeshPathStatus::Invalid);
        EXPECT_THAT(none.corners, IsEmpty());
    }
}

TEST_F(NavigationTest, RampsLeadUpOnlyWhenTheyAreGentleEnough) {
    AddFloor({0, 0, 0}, {30, 30});
    for (const auto& [degrees, reaches] : std::vector<std::pair<float, bool>>{{20, true}, {60, false}}) {
        // A platform 2 units high, reached by one ramp from the -z side.
        const float run = 2 / std::tan(degrees * Math::kDegreesToRadians);
        // The ramp's centre is set back by half its run, so its high end meets the platform's face
        // at z = 1 for either slope. At 20 degrees the run is 2 / 0.364 = 5.5 and the foot lies at
        // z = -4.5; at 60 degrees the run is only 1.15.
        auto& hill = Spawn<NavMeshSource>([&](NavMeshSource& source) {
            source.AddBox({0, 1, 4}, {6, 2, 6});
            source.AddRamp({0, 1, 1 - run / 2}, {3, 2, run});
        });
        const NavMeshPath up = NavMesh::CalculatePath({0, 0, -12}, {0, 2, 5});
        EXPECT_EQ(up.status == NavMeshPathStatus::Complete, reaches) << degrees << " degrees";
        // Left standing, the gentle ramp would still lead up in the steep case.
        hill.Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, TheCollidersBelowASourceCountUnlessTheyAreTriggers) {
    // The floor ends at z = 10 and the wall at z = 7, so each gap is 3 units wide and still 2 once
    // the agent's radius is taken from both sides.
    auto& ground = AddFloor({0, 0, 0}, {20, 20});
    SceneObject& walls = ground.Object().AddChild("Wall");
    // A wall down the middle with room to pass at both ends, and a gate from side to side that cuts the floor in two.
    walls.Add<BoxCollider>().size = {1, 3, 14};
    auto& gate = walls.AddChild("Gate").Add<BoxCollider>();
    gate.size = {20, 3, 1};
    gate.Object().SetPosition({0, 1.5f, 0});

    // The two ends lie on opposite sides of the gate at z = 0, so with the gate solid neither gap
    // helps.
    EXPECT_EQ(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5}).status, NavMeshPathStatus::Partial);
    // Setting the flag is a plain assignment, so the mesh is baked again before the next path is
    // asked for.
    gate.isTrigger = true;
    NavMesh::Bake();
    const NavMeshPath around = NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5});
    EXPECT_EQ(around.status, NavMeshPathStatus::Complete);
    // The straight line is 14.1 units long and would go through the wall at the origin. The way
    // around one end comes to nearly 20.
    EXPECT_GT(around.Length(), glm::distance(Vector3(-5, 0, -5), Vector3(5, 0, 5)) + 1);

    ground.Object().SetActive(false);
    EXPECT_FALSE(NavMesh::HasMesh());
}

TEST_F(NavigationTest, MeshAndCapsuleCollidersCountAsGroundAndWalls) {
    // A corridor 3 units wide from z = -10 to z = 10.
    struct Case {
        const char* name;
        std::function<void(NavMeshSource&)> build;
        NavMeshPathStatus status;
    };
    const std::vector<Case> cases{
        {"a floor of a mesh collider",
         [](NavMeshSource& source) {
             const Mesh floor = MeshShapes::Plane({3, 20});
             source.Object().Add<MeshCollider>().SetTriangles(floor.vertices, floor.triangles);
         },
         NavMeshPathStatus::Complete},
        {"a capsule standing in the way",
         [](NavMeshSource& source) {
             // The corridor is 3 units wide and the post takes 2 from its middle. Half a unit is
             // left on each side, and the agent's radius uses that up.
             source.AddBox({0, -0.5f, 0}, {3, 1, 20});
             SceneObject& post = source.Object().AddChild("Post");
             post.SetLocalPosition({0, 2, 0});
             auto& capsule = post.Add<CapsuleCollider>();
             capsule.radius = 1;
             capsule.height = 4;
         },
         NavMeshPathStatus::Partial},
        {"a capsule lying across the way",
         [](NavMeshSource& source) {
             source.AddBox({0, -0.5f, 0}, {3, 1, 20});
             SceneObject& log = source.Object().AddChild("Log");
             log.SetLocalPosition({0, 0.5f, 0});
             // A quarter turn about z lays the capsule along x. Being 6 units long it overhangs
             // both sides of the corridor, and its top is at 0.5 + 1.5 = 2, too high to step over.
             log.SetLocalRotation(Math::AngleAxis(90, {0, 0, 1}));
             auto& capsule = log.Add<CapsuleCollider>();
             capsule.radius = 1.5f;
             capsule.height = 6;
         },
         NavMeshPathStatus::Partial},
    };
    for (const Case& corridor : cases) {
        auto& source = Spawn<NavMeshSource>(corridor.build);
        // Both ends stand on the floor in each case, so a blocked corridor gives Partial and not
        // Invalid.
        EXPECT_EQ(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}).status, corridor.status) << corridor.name;
        source.Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, GroundIsWalkableOnlyFromAbove) {
    // Each source puts a floor 10 units square at the origin, its top at y = 0.
    struct Case {
        const char* name;
        std::function<void(NavMeshSource&)> build;
        bool isWalkable;
    };
    // The order of the indices decides which way a triangle faces. For 0, 3, 2 the cross product
    // of the edges from corner 0 points to +y; for 0, 1, 2 it points to -y.
    const std::vector<Vector3> square{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    const std::vector<Case> cases{
        {"a box under a mirroring scale",
         [](NavMeshSource& source) {
             // A scale of -1 on one axis reverses the winding of each triangle, so the box's top
             // would face down if the mirroring were not allowed for.
             source.Object().SetLocalScale({-1, 1, 1});
             source.AddBox({0, -0.5f, 0}, {10, 1, 10});
         },
         true},
        {"triangles facing up",
         [&](NavMeshSource& source) { source.AddTriangles(square, std::array{0, 3, 2, 0, 2, 1}); }, true},
        {"triangles facing down",
         [&](NavMeshSource& source) { source.AddTriangles(square, std::array{0, 1, 2, 0, 2, 3}); }, false},
    };
    auto& broken = Spawn<NavMeshSource>();
    // Index 4 is one past the four corners, and in the next line four indices do not make whole
    // triangles. Both are refused with the same exception.
    EXPECT_THROW(broken.AddTriangles(square, std::array{0, 1, 4}), std::out_of_range);
    EXPECT_THROW(broken.AddTriangles(square, std::array{0, 1, 2, 3}), std::out_of_range);
    broken.Object().DestroyImmediately();

    for (const Case& floor : cases) {
        auto& source = Spawn<NavMeshSource>(floor.build);
        // Compares two truths, so a floor that faces down fails the test if it can be walked on.
        EXPECT_EQ(NavMesh::CalculatePath({-3, 0, -3}, {3, 0, 3}).status == NavMeshPathStatus::Complete,
                  floor.isWalkable)
            << floor.name;
        source.Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, AnAgentComesToRestWithinItsStoppingDistanceWhateverItsAcceleration) {
    AddFloor({0, 0, 0}, {40, 10});
    const Vector3 goal{12, 0, 0};
    // Eight walks of 24 units each, from an acceleration that takes seconds to reach full speed to
    // one without a limit.
    for (const float acceleration : {1.0f, 8.0f, 500.0f, NavMeshAgent::kUnlimitedAcceleration}) {
        for (const float stoppingDistance : {0.0f, 2.0f}) {
            auto& agent = AddAgent({-12, 0, 0}, [&](NavMeshAgent& walker) {
                walker.acceleration = acceleration;
                walker.stoppingDistance = stoppingDistance;
            });
            ASSERT_TRUE(agent.SetDestination(goal));
            float fastest = 0;
            ASSERT_TRUE(StepUntil([&] {
                // The top speed has to be gathered on the way, as the agent has slowed down again
                // by the time the wait is over.
                fastest = std::max(fastest, glm::length(agent.Velocity()));
                return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance;
            })) << "acceleration "
                << acceleration;
            const Vector3 stop = agent.Object().Position();
            const float short_ = HorizontalDistance(stop, goal);
            // With a stopping distance of 2 the agent must rest 1.99 to 10.2 - 8.2 = 2.0 units
            // short at the near end of the band, and no more than 2.01. Distance has no sign, so a
            // stop 2 units past the goal would fit as well; the check on x rules that out.
            EXPECT_LE(short_, stoppingDistance + 0.01f) << "acceleration " << acceleration;
            EXPECT_GE(short_, stoppingDistance - 0.2f) << "acceleration " << acceleration;
            EXPECT_LT(stop.x, goal.x + 0.01f) << "it overshot, with acceleration " << acceleration;
            EXPECT_NEAR(fastest, agent.speed, 0.01f);

            StepSeconds(1);
            // Compared exactly, since an agent at rest must not drift at all.
            EXPECT_EQ(agent.Object().Position(), stop) << "it rests, with acceleration " << acceleration;
            EXPECT_FALSE(agent.PathPending());
            agent.Object().DestroyImmediately();
        }
    }
}

TEST_F(NavigationTest, ANewDestinationIsPendingAndMeasuredAtOnce) {
    AddFloor({0, 0, 0}, {40, 10});
    auto& agent = AddAgent({-10, 0, 0});
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);

    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    EXPECT_TRUE(agent.PathPending());
    // The distance from -10 to 6 is known before any frame has looked for the path, so a caller
    // that polls right after SetDestination does not take the 0 of an idle agent for an arrival.
    EXPECT_NEAR(agent.RemainingDistance(), 16, 0.01f);
    EXPECT_EQ(agent.Destination(), Vector3(6, 0, 0));

    StepSeconds(1);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_NEAR(agent.RemainingDistance(), HorizontalDistance(agent.Object().Position(), {6, 0, 0}), 0.01f);
    EXPECT_GT(agent.Object().Position().x, -10);
    EXPECT_GT(agent.Object().Forward().x, 0.9f) << "it turns to face the way it goes";

    // The floor ends at z = 5. A refused destination returns false and leaves the old one and its
    // path in force, as the lines below show.
    EXPECT_FALSE(agent.SetDestination({6, 0, 40})) << "no mesh near there";
    EXPECT_EQ(agent.Destination(), Vector3(6, 0, 0));
    EXPECT_TRUE(WalkToTheEnd(agent));
}

TEST_F(NavigationTest, RemainingDistanceRunsAlongTheWholeWayAndNotJustTheNextCorners) {
    // Four walls across the floor leave the way open at alternate ends, so that it winds.
    auto& ground = AddFloor({0, 0, 0}, {30, 30});
    for (int i = 0; i < 4; ++i) {
        SceneObject& wall = ground.Object().AddChild("Wall");
        // The walls stand at z = -9, -3, 3 and 9. Even ones cover x from -15 to 9 and leave the
        // east end open; odd ones cover -9 to 15 and leave the west end open.
        wall.SetPosition({i % 2 == 0 ? -3.0f : 3.0f, 1.5f, -9.0f + 6.0f * static_cast<float>(i)});
        wall.Add<BoxCollider>().size = {24, 3, 1};
    }
    const Vector3 goal{12, 0, 13};
    auto& agent = AddAgent({-12, 0, -13});
    ASSERT_TRUE(agent.SetDestination(goal));
    StepSeconds(1);
    // A fresh path from where the agent now stands is the yardstick. The winding way is about 106
    // units at the start, against 35 in a straight line, so a sum over only the nearest corners
    // would fall far short.
    const NavMeshPath rest = NavMesh::CalculatePath(agent.Object().Position(), goal);
    ASSERT_THAT(rest.corners, SizeIs(testing::Gt(6u)));
    EXPECT_NEAR(agent.RemainingDistance(), rest.Length(), 0.1f);
}

TEST_F(NavigationTest, AnAgentTurnsToFaceItsWayAtItsAngularSpeed) {
    AddFloor({0, 0, 0}, {40, 40});
    for (const bool updateRotation : {true, false}) {
        // Facing east, it is sent north.
        auto& agent = AddAgent({0, 0, -12}, [&](NavMeshAgent& walker) {
            walker.angularSpeed = 45;
            walker.SetUpdateRotation(updateRotation);
            walker.Object().SetRotation(Math::LookRotation({1, 0, 0}));
        });
        ASSERT_TRUE(agent.SetDestination({0, 0, 12}));
        const auto degreesFromEast = [&] {
            // Rounding can push a component of a unit vector just past 1, where acos gives NaN and
            // the comparison fails.
            return std::acos(std::clamp(agent.Object().Forward().x, -1.0f, 1.0f)) * Math::kRadiansToDegrees;
        };
        StepSeconds(1);
        // At 45 degrees a second the agent is halfway after one second. After three it could have
        // turned 135 degrees but stops at 90, where its way lies. The tolerance of 1.5 degrees is
        // a thirtieth of a second of turning.
        EXPECT_NEAR(degreesFromEast(), updateRotation ? 45 : 0, 1.5f) << updateRotation;
        StepSeconds(2);
        EXPECT_NEAR(degreesFromEast(), updateRotation ? 90 : 0, 0.01f) << updateRotation;
        EXPECT_NEAR(agent.Object().Forward().y, 0, 1e-5f) << "it turns about the vertical only";
        agent.Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndResumes) {
    AddFloor({0, 0, 0}, {40, 10});
    auto& agent = AddAgent({-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    StepSeconds(1);
    agent.isStopped = true;
    // Gives the agent time to brake before its position is taken, as the comparison that follows
    // is exact.
    StepSeconds(2);
    const Vector3 halted = agent.Object().Position();
    StepSeconds(1);
    EXPECT_EQ(agent.Object().Position(), halted);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.RemainingDistance(), 5);

    agent.isStopped = false;
    EXPECT_TRUE(WalkToTheEnd(agent));
    EXPECT_NEAR(HorizontalDistance(agent.Object().Position(), {10, 0, 0}), 0, 0.01f);
}

TEST_F(NavigationTest, AnAgentWalksAsNearAsItCanToAnIslandAndWarpsOver) {
    AddFloor({0, 0, 0}, {40, 10});
    AddFloor({30, 0, 0}, {6, 6});
    auto& agent = AddAgent({-10, 0, 0}, [](NavMeshAgent& walker) { walker.baseOffset = 1; });
    ASSERT_TRUE(agent.SetDestination({30, 0, 0}));
    EXPECT_TRUE(WalkToTheEnd(agent));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Partial);
    // The floor ends at x = 20 and the mesh at 19.5. The island begins at 27, so no path leads
    // across.
    EXPECT_NEAR(agent.Object().Position().x, 19.5f, NavMesh::Settings().voxelSize) << "at the end of the floor";
    EXPECT_EQ(agent.Object().Position().y, 1);

    // A warp to a place with no mesh near it changes nothing, and the path survives. One that
    // succeeds drops the path and sets the agent on the ground, here from y = 3 down to 0 plus the
    // offset of 1.
    EXPECT_FALSE(agent.Warp({0, 0, 80}));
    EXPECT_TRUE(agent.HasPath());
    ASSERT_TRUE(agent.Warp({30, 3, 0}));
    EXPECT_EQ(agent.Object().Position(), Vector3(30, 1, 0)) << "it stands on the island, its base offset up";
    EXPECT_FALSE(agent.HasPath());
    // A leftover path or velocity would show as movement within these frames.
    StepFrames(10);
    EXPECT_EQ(agent.Object().Position(), Vector3(30, 1, 0));

    ASSERT_TRUE(agent.SetDestination({32, 0, 2}));
    EXPECT_TRUE(WalkToTheEnd(agent));
    EXPECT_NEAR(HorizontalDistance(agent.Object().Position(), {32, 0, 2}), 0, 0.01f);
}

TEST_F(NavigationTest, AnAgentHeldAtAGateWalksOnOnceTheMeshIsBakedWithItOpen) {
    auto& ground = AddFloor({0, 0, 0}, {10, 30});
    auto& gate = ground.Object().AddChild("Gate").Add<BoxCollider>();
    gate.size = {10, 3, 1};
    gate.Object().SetPosition({0, 1.5f, 0});
    const Vector3 goal{0, 0, 10};
    auto& agent = AddAgent({0, 0, -10});
    ASSERT_TRUE(agent.SetDestination(goal));
    ASSERT_TRUE(WalkToTheEnd(agent));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Partial);
    EXPECT_LT(agent.Object().Position().z, 0);

    gate.Object().SetActive(false);
    // No new SetDestination follows. The agent has kept the goal it was given, though its partial
    // path ended before the gate.
    NavMesh::Bake();
    // It was left short of where it was sent, and sets off again by itself.
    StepFrames();
    EXPECT_TRUE(agent.HasPath());
    ASSERT_TRUE(WalkToTheEnd(agent));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(HorizontalDistance(agent.Object().Position(), goal), 0, 0.01f);
}

TEST_F(NavigationTest, AnAgentWhoseGroundGoesStandsAndWalksOnWhenItComesBack) {
    auto& ground = AddFloor({0, 0, 0}, {40, 10});
    auto& agent = AddAgent({-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    StepSeconds(1);
    const float remaining = agent.RemainingDistance();

    ground.SetEnabled(false);
    EXPECT_FALSE(NavMesh::HasMesh());
    // It keeps its way, as far as it had left to go.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    // With no mesh there is nothing to measure a path on, so the distance must come from what the
    // agent held before its ground went.
    EXPECT_NEAR(agent.RemainingDistance(), remaining, 0.01f);
    const Vector3 stranded = agent.Object().Position();
    StepSeconds(1);
    EXPECT_EQ(agent.Object().Position(), stranded);
    EXPECT_NEAR(agent.RemainingDistance(), remaining, 0.01f);

    // The agent is not sent again here either; the mesh coming back is enough.
    ground.SetEnabled(true);
    EXPECT_TRUE(WalkToTheEnd(agent));
    EXPECT_NEAR(HorizontalDistance(agent.Object().Position(), {10, 0, 0}), 0, 0.01f);
}

TEST_F(NavigationTest, WithoutPositionUpdatesTheObjectStaysWhileTheAgentWalksOn) {
    AddFloor({0, 0, 0}, {40, 10});
    auto& agent = AddAgent({-10, 0, 0}, [](NavMeshAgent& walker) { walker.SetUpdatePosition(false); });
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    StepSeconds(1);
    EXPECT_EQ(agent.Object().Position(), Vector3(-10, 0, 0));
    EXPECT_GT(agent.NextPosition().x, -8);
    // The floor is open, so the next corner to steer for is already the goal at x = 10.
    EXPECT_GT(agent.SteeringTarget().x, 9.9f);

    // A mover of its own follows the agent a little way behind, and the agent starts from where it is put.
    agent.Object().SetPosition({-9, 0, 0});
    // Puts the agent back to where the object is, and the remaining distance follows without a
    // frame: from -9 to 10 is 19.
    agent.SetNextPosition(agent.Object().Position());
    EXPECT_EQ(agent.NextPosition(), Vector3(-9, 0, 0));
    EXPECT_NEAR(agent.RemainingDistance(), 19, 0.01f);

    StepSeconds(1);
    // Turning updates on again moves the object to the agent at once, not on the next frame.
    agent.SetUpdatePosition(true);
    EXPECT_EQ(agent.Object().Position(), agent.NextPosition());
    EXPECT_TRUE(WalkToTheEnd(agent));
    EXPECT_NEAR(agent.Object().Position().x, 10, 0.01f);
}

TEST_F(NavigationTest, AMoverOfItsOwnFollowsTheSteeringTargetAroundAWall) {
    auto& ground = AddFloor({0, 0, 0}, {20, 20});
    ground.Object().AddChild("Wall").Add<BoxCollider>().size = {1, 3, 14};
    auto& agent = AddAgent({-5, 0, 0}, [](NavMeshAgent& walker) { walker.SetUpdatePosition(false); });
    const Vector3 goal{5, 0, 0};
    constexpr float kStep = 0.05f;
    bool isPendingAgain = false;
    ASSERT_TRUE(StepUntil([&] {
        // Told its destination every frame, it keeps its way and does not look for it again.
        EXPECT_TRUE(agent.SetDestination(goal));
        // The first search is rightly pending while the walker still stands at x = -5. Once it has
        // moved on, a pending path would mean that repeating the same goal had started a new
        // search.
        isPendingAgain = isPendingAgain || (agent.PathPending() && agent.Object().Position().x > -5);
        SceneObject& walker = agent.Object();
        // The step is cut to 0.05 units, and a target nearer than that is reached exactly instead
        // of being overshot.
        walker.SetPosition(walker.Position() + Math::ClampLength(agent.SteeringTarget() - walker.Position(), kStep));
        EXPECT_FALSE(std::abs(walker.Position().x) < 1 && std::abs(walker.Position().z) < 7) << "through the wall";
        // Has to follow the move. Otherwise the agent would walk on by itself, and its steering
        // target would belong to a place where the object is not.
        agent.SetNextPosition(walker.Position());
        return HorizontalDistance(walker.Position(), goal) < 0.01f;
    }));
    EXPECT_FALSE(isPendingAgain);
}

TEST_F(NavigationTest, MoveSlidesAlongTheEdgeOfTheMesh) {
    AddFloor({0, 0, 0}, {10, 10});
    auto& agent = AddAgent({0, 0, 0});
    agent.Move({1, 0, 2});
    EXPECT_EQ(agent.Object().Position(), Vector3(1, 0, 2));
    // Of the 20 units asked for only about 2.5 fit, from z = 2 to the mesh's end at 4.5. What is
    // cut off must not push the agent sideways.
    agent.Move({0, 0, 20});
    // The mesh keeps its radius away from the edge.
    EXPECT_NEAR(agent.Object().Position().z, 4.5f, 0.2f);
    EXPECT_NEAR(agent.Object().Position().x, 1, 0.01f);
}

TEST_F(NavigationTest, TheAgentWithTheLowerPriorityNumberHoldsItsCourseAndEqualsShareTheWay) {
    struct Case {
        int west;
        int east;
        bool westHolds;
        bool eastHolds;
    };
    // The lower number wins whichever side has it: 0 against 99 lets the west walker hold, 60
    // against 40 the east one. With 50 on both sides each has to give way.
    for (const auto& [west, east, westHolds, eastHolds] :
         {Case{0, 99, true, false}, Case{60, 40, false, true}, Case{50, 50, false, false}}) {
        // Head on along a corridor, all but in line.
        AddFloor({0, 0, 0}, {40, 10});
        auto& westerner = AddAgent({-8, 0, 0}, [&](NavMeshAgent& agent) { agent.avoidancePriority = west; });
        auto& easterner = AddAgent({8, 0, 0.1f}, [&](NavMeshAgent& agent) { agent.avoidancePriority = east; });
        ASSERT_TRUE(westerner.SetDestination({8, 0, 0}));
        ASSERT_TRUE(easterner.SetDestination({-8, 0, 0.1f}));
        float westSwerve = 0;
        float eastSwerve = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            StepFrames();
            // Each swerve is measured from the walker's own lane, z = 0 for one and z = 0.1 for
            // the other, and the largest is kept because both return to their lanes afterwards.
            westSwerve = std::max(westSwerve, std::abs(westerner.Object().Position().z));
            eastSwerve = std::max(eastSwerve, std::abs(easterner.Object().Position().z - 0.1f));
        }
        // Tests both directions: a walker that should hold stays within 0.05 of its lane, and one
        // that should yield must leave it by at least that much.
        EXPECT_EQ(westSwerve < 0.05f, westHolds) << west << " against " << east << ": " << westSwerve;
        EXPECT_EQ(eastSwerve < 0.05f, eastHolds) << west << " against " << east << ": " << eastSwerve;
        EXPECT_GT(HorizontalDistance(westerner.Object().Position(), easterner.Object().Position()), 14);
        // Each case lays its own floor and sends two new walkers, so the scene starts over and the
        // references above are not used again.
        Restart();
    }
}

TEST_F(NavigationTest, PrioritiesStillHoldOnceAgentsThatCameBeforeHaveLeft) {
    AddFloor({0, 0, 0}, {40, 10});
    // Two who join first and leave again, so that those who come after stand further along the crowd than its list
    // of active agents reaches.
    auto& early = AddAgent({-15, 0, -3});
    auto& earlier = AddAgent({15, 0, -3});
    StepFrames();
    auto& westerner = AddAgent({-8, 0, 0}, [](NavMeshAgent& agent) { agent.avoidancePriority = 0; });
    auto& easterner = AddAgent({8, 0, 0.1f}, [](NavMeshAgent& agent) { agent.avoidancePriority = 99; });
    // All four have a frame together before the first two leave, so the walkers have already
    // joined behind them when those places fall empty.
    StepFrames();
    early.SetEnabled(false);
    earlier.SetEnabled(false);
    // The walkers meet as in the test above with priorities 0 and 99, so only the two who left can
    // make a difference.
    ASSERT_TRUE(westerner.SetDestination({8, 0, 0}));
    ASSERT_TRUE(easterner.SetDestination({-8, 0, 0.1f}));
    float westSwerve = 0;
    float eastSwerve = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        StepFrames();
        westSwerve = std::max(westSwerve, std::abs(westerner.Object().Position().z));
        eastSwerve = std::max(eastSwerve, std::abs(easterner.Object().Position().z - 0.1f));
    }
    EXPECT_LT(westSwerve, 0.05f) << "the first in priority holds its course";
    EXPECT_GT(eastSwerve, 0.05f) << "and the other makes way";
}

TEST_F(NavigationTest, ACrowdCrossingItselfNeverPassesThroughEachOther) {
    constexpr int kPerSide = 75;
    AddFloor({0, 0, 0}, {60, 60});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 2 * kPerSide; ++i) {
        const float side = i < kPerSide ? -1.0f : 1.0f;
        const int place = i % kPerSide;
        // Five columns and fifteen rows on each side, by remainder and whole division. Place 7 is
        // column 2, row 1: x = 16 to its side and z = -13. Its goal has x negated, which is the
        // start of the agent with the same place on the other side.
        const Vector3 start{side * (12 + 2.0f * (place % 5)), 0, 2.0f * (place / 5) - 15};
        agents.push_back(&AddAgent(start, [&](NavMeshAgent& agent) {
            agent.radius = 0.4f;
            // Numbers run from 0 to 74 and each is held by one agent on either side, so the two
            // that walk the same line head on are equals.
            agent.avoidancePriority = place;
        }));
        agents.back()->SetDestination({-start.x, 0, start.z});
    }

    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        StepFrames();
        for (std::size_t a = 0; a < agents.size(); ++a) {
            // Starting at a + 1 takes each pair once and keeps an agent from being measured
            // against itself, which would give 0. For 150 agents that is 11175 pairs a frame.
            for (std::size_t b = a + 1; b < agents.size(); ++b) {
                closest = std::min(closest,
                                   HorizontalDistance(agents[a]->Object().Position(), agents[b]->Object().Position()));
            }
        }
    }
    // Bodies of radius 0.4 touch when their centres are 0.8 apart, so some squeezing in the crush
    // is accepted.
    EXPECT_GT(closest, 0.4f) << "two agents of radius 0.4 overlapped by more than half";
    int arrived = 0;
    for (const NavMeshAgent* agent : agents) {
        arrived += agent->RemainingDistance() < 1 ? 1 : 0;
    }
    // Multiplied before it is divided: 150 * 9 / 10 = 135 agents. In whole numbers 9 / 10 taken
    // first would be 0.
    EXPECT_GE(arrived, 2 * kPerSide * 9 / 10);
}

}  // namespace
