/*
 * Checks that crows walk their round of trees, and that the round survives being started late,
 * switched off and on, or held. The fixture lays a walkable floor with two trees and no crows; the
 * tests add crows in their own way and step the game until CrowRound reports arrivals, through its
 * ReachedTree event or its treesReached count. Position, facing and animator state are then
 * compared with the tree whose turn it was.
 */
#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleCrows.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace SampleCrows;

// Height is left out, because the trees are given by points on the ground and only the distance
// across it matters.
float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

class SampleCrowsTest : public GameTest {
protected:
    // The trees lie 6 apart, mirrored about the crows' start at x = 0. Their order matters: it is
    // the order in which the tests expect them to be visited.
    static inline const std::vector<Vector3> kTrees{{-3, 0, 2}, {3, 0, 2}};

    SampleCrowsTest() {
        orchard = &SceneObject::Build("Orchard", nullptr, [](SceneObject& root) {
            root.Add<NavMeshSource>().AddBox({0, -0.5f, 0}, {16, 1, 16});
            for (const Vector3& tree : kTrees) {
                SampleScenes::AddOrangeTree(root, tree);
            }
        });
    }

    SceneObject* orchard = nullptr;
};

TEST_F(SampleCrowsTest, ACrowWalksFromTreeToTreeHoppingAndStandsAtEachTrunkFacingIt) {
    auto& crow = *SceneObject::Build("Flock", orchard, [](SceneObject& root) {
                      AddCrow(root, {0, 0, -3}, kTrees);
                  }).FindInChildren<DrelkAssets::Navigation::PositionalMovement_NavMesh>();
    auto& round = crow.Object().Get<CrowRound>();
    auto& animator = crow.Object().Get<Animator>();
    std::vector<std::pair<Vector3, Vector3>> stops;
    // Position and facing are copied at the moment of arrival, since the crow will have walked on
    // by the time they are checked. The walking flag must already be off when the event is raised.
    round.ReachedTree.Add(round, [&](CrowRound& reached) {
        stops.emplace_back(reached.Object().Position(), reached.Object().Forward());
        EXPECT_FALSE(reached.Object().Get<Animator>().GetBool("Walking"));
    });

    StepSeconds(0.5f);
    EXPECT_TRUE(animator.IsIn("Hop")) << "on its way";
    ASSERT_TRUE(StepUntil([&] { return stops.size() >= 3; }, 30));
    for (std::size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [where, facing] = stops[i];
        // The round wraps, so stops 0, 1 and 2 belong to trees 0, 1 and 0 again.
        const Vector3 tree = kTrees[i % kTrees.size()];
        EXPECT_NEAR(HorizontalDistance(where, tree), round.standOff, 0.15f);
        // Both directions are flattened first, so that a tilt of the body does not count as facing
        // away.
        EXPECT_LT(Math::Angle(Vector3(facing.x, 0, facing.z), Vector3(tree.x - where.x, 0, tree.z - where.z)), 6);
    }
    StepFrames(2);
    EXPECT_TRUE(animator.IsIn("Peck")) << "at rest by the trunk";
}

TEST_F(SampleCrowsTest, ACrowLetIntoALiveOrchardSetsOffOnItsRoundToo) {
    // The orchard has already run a frame when the crow joins it, unlike in the tests that add
    // crows while building a flock.
    StepFrames();
    auto& crow = AddCrow(*orchard, {0, 0, -3}, kTrees);
    ASSERT_TRUE(StepUntil([&] { return crow.Object().Get<CrowRound>().treesReached >= 1; }, 10));
    EXPECT_NEAR(HorizontalDistance(crow.Object().Position(), kTrees[0]), crow.Object().Get<CrowRound>().standOff,
                0.15f);
}

TEST_F(SampleCrowsTest, ARoundSwitchedOffAndOnAgainWalksOnOnce) {
    auto& crow = *SceneObject::Build("Flock", orchard, [](SceneObject& root) {
                      AddCrow(root, {0, 0, -3}, kTrees);
                  }).FindInChildren<DrelkAssets::Navigation::PositionalMovement_NavMesh>();
    auto& round = crow.Object().Get<CrowRound>();
    StepSeconds(0.5f);
    round.SetEnabled(false);
    StepSeconds(0.5f);
    round.SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return round.treesReached >= 1; }, 10));
    // A second walk left over from before the switch would have time to count its own arrival here
    // and make it 2.
    StepSeconds(0.5f);
    EXPECT_EQ(round.treesReached, 1) << "one round, not two side by side";
}

TEST_F(SampleCrowsTest, AHeldCrowStandsWhereItIsAndGoesOnWithItsRoundWhenLetGo) {
    SceneObject& flock = *SceneObject::Build("Flock", orchard, [](SceneObject& root) {
                              AddCrows(root, {0, 0, -3}, 3, kTrees);
                          }).FindChild("Crows");
    // Guards the index below, which picks the middle crow of the three.
    ASSERT_EQ(flock.ChildCount(), 3u);
    auto& crow = flock.Children()[1]->Get<DrelkAssets::Navigation::PositionalMovement_NavMesh>();
    auto& animator = crow.Object().Get<Animator>();
    StepSeconds(0.5f);

    // As a stun does it.
    crow.SetLinearSpeedRatio(0);
    // Gives the crow time to come to rest before its place is noted, so that the 2 s that follow
    // measure standing alone.
    StepSeconds(0.3f);
    const Vector3 held = crow.Object().Position();
    StepSeconds(2);
    EXPECT_LT(HorizontalDistance(crow.Object().Position(), held), 0.05f);
    EXPECT_EQ(crow.Object().Get<CrowRound>().treesReached, 0);
    EXPECT_GT(animator.GetFloat("Pace"), 0) << "it still shifts its weight";

    // Restoring the speed is all it takes: the round is given no new order.
    crow.SetLinearSpeedRatio(1);
    ASSERT_TRUE(StepUntil([&] { return crow.Object().Get<CrowRound>().treesReached >= 1; }, 15));
}

}  // namespace
