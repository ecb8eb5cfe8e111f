/*
 * Drives a verlet rope in a bare scene and checks its layout, fall, swing, collisions and drawn
 * line. The fixture spawns one damped rope of length 1 with node 0 pinned to `hook`; a test
 * advances time by steps, frames or seconds and then reads node positions. Initialize lays the
 * nodes out anew, so anything that runs across it, such as a push or a line, has to cope with the
 * nodes changing underneath.
 */
#include "match3/presentation/rope/Push.hpp"
#include "match3/presentation/rope/Rope.hpp"
#include "match3/presentation/rope/RopeRenderer.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "support/GameTest.hpp"

namespace {

class Ropes : public GameTest {
protected:
    Ropes() {
        rope.damping = 0.97f;
        rope.iterations = 20;
        rope.Initialize(1);
        // The lambda reads `hook` anew whenever it is called, so a test moves the pin just by
        // assigning the field.
        rope.SetConstraint(0, Rope::NodeConstraint([this] { return hook; }));
    }

    Vector2 End() { return rope.Nodes().back().position; }

    Rope::Rope& rope = Spawn<Rope::Rope>();
    Vector3 hook;
};

TEST_F(Ropes, ALengthIsRoundedHalfToEven) {
    rope.nodeDistance = 0.5f;
    // 1.25 / 0.5 is 2.5 segments, a tie that goes to the even 2, hence 3 nodes. Rounding half up
    // would give 3 segments and 4 nodes.
    rope.Initialize(1.25f);
    EXPECT_EQ(rope.TotalNodes(), 3);
}

TEST_F(Ropes, ASlowFrameSimulatesATenthOfASecondAndAnUndampedRopeKeepsNoSpeed) {
    auto& loose = Spawn<Rope::Rope>();
    loose.Initialize(0.2f);
    const float top = loose.Nodes().front().position.y;

    // Ten steps, each of gravity times the step squared: without damping nothing of the last step is kept.
    constexpr float kTenSteps = 10 * 20 * 0.01f * 0.01f;
    // A whole second passes, yet only 0.1 s of it is simulated: 10 * 20 * 0.0001 is a fall of
    // 0.02. The next second adds the same 0.02; any speed carried over would make it more.
    runtime->Step(1);
    EXPECT_NEAR(top - loose.Nodes().front().position.y, kTenSteps, 1e-5f);
    runtime->Step(1);
    EXPECT_NEAR(top - loose.Nodes().front().position.y, 2 * kTenSteps, 1e-5f);
}

TEST_F(Ropes, ItSwingsWhenPushedAndComesToRestUnderItsMovingPin) {
    Rope::Push push({2, 0});
    push.duration = 0.2f;
    // Nodes lie 0.1 apart, so a rope of length 1 has 11 of them and node 10 is the free end.
    rope.StartRoutine(push.Apply(rope.GetNode(10)));
    StepSeconds(0.25f);
    EXPECT_GT(End().x, 0.2f);

    hook = {3, 0, 0};
    StepSeconds(6);
    EXPECT_LT(glm::distance(End(), Vector2(3, -1)), 0.08f);
}

TEST_F(Ropes, APushOutlivesTheNodesThatANewLayoutReplaces) {
    Rope::Push push({5, 0});
    push.duration = 0.5f;
    bool hasFinished = false;
    rope.StartRoutine(push.Apply(rope.GetNode(10), [&] { hasFinished = true; }));
    StepFrames(3);

    // The push still has most of its 0.5 s to run when its node is replaced. It must finish and
    // call back, yet leave the new end at exactly x = 0.
    rope.Initialize(1);
    StepSeconds(1);

    EXPECT_TRUE(hasFinished);
    EXPECT_EQ(End().x, 0);
}

TEST_F(Ropes, CollidersKeepTheNodesOut) {
    rope.collisions = true;
    auto& ball = Spawn<CircleCollider2D>();
    ball.radius = 0.2f;
    // The ball straddles the line x = 0 on which the rope hangs, so nodes have to bend around it.
    // The floor's top is at -1.8 + 2 / 2 = -0.8, above the -1 that the end would otherwise reach.
    ball.Object().SetPosition({-0.05f, -0.45f, 0});
    auto& floor = Spawn<BoxCollider2D>();
    floor.Object().SetPosition({0, -1.8f, 0});
    floor.Object().SetLocalScale({10, 2, 1});

    StepSeconds(2);

    for (const Rope::VerletNode& node : rope.Nodes()) {
        EXPECT_GT(glm::distance(node.position, Vector2(-0.05f, -0.45f)), 0.199f);
        EXPECT_GT(node.position.y, -0.801f);
    }
}

TEST_F(Ropes, AStretchedColliderPushesANodeOutOfItsNearestSide) {
    auto& box = Spawn<BoxCollider2D>();
    box.Object().SetLocalScale({4, 1, 1});
    auto& ball = Spawn<CircleCollider2D>();
    ball.Object().SetLocalScale({4, 1, 1});
    Rope::CollisionInfo boxRecord;
    boxRecord.Capture(box);
    Rope::CollisionInfo ballRecord;
    ballRecord.Capture(ball);

    // Depths are weighed in the world: nearer its end than its side in its own units, a node may still leave a long
    // box by the side.
    const struct {
        const Rope::CollisionInfo& record;
        Vector2 node;
        Vector2 pushedTo;
    } kCases[] = {
        {boxRecord, {1.8f, 0}, {2, 0}},
        {boxRecord, {1.4f, 0.1f}, {1.4f, 0.5f}},
        {boxRecord, {-1.8f, -0.2f}, {-2, -0.2f}},
        {boxRecord, {2, 0.1f}, {2, 0.1f}},
        {boxRecord, {3, 0}, {3, 0}},
        {ballRecord, {-1, 0}, {-2, 0}},
        {ballRecord, {0, 2.5f}, {0, 2.5f}},
    };
    for (const auto& [record, node, pushedTo] : kCases) {
        EXPECT_LT(glm::distance(record.PushOut(node), pushedTo), 1e-5f) << node.x << ", " << node.y;
    }
}

TEST_F(Ropes, ALineFollowsTheNodesOfEachNewLayout) {
    const auto& line = rope.Object().Add<LineRenderer>();
    rope.Object().Add<Rope::RopeRenderer_LineRenderer>();
    rope.Initialize(0.5f);
    StepFrames(5);
    ASSERT_EQ(line.positions.size(), 6);
    EXPECT_EQ(Vector2(line.positions.back()), End());
}

}  // namespace
