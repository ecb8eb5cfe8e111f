#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/sample/SampleScenes.hpp"
#include "platform/animation/Director.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/GameTest.hpp"

namespace {

using SampleOrchardTest = GameTest;

TEST_F(SampleOrchardTest, TheGameKeepsItsSceneIndexesAndTheOpenedGateLetsTheGardenerThrough) {
    RegisterContent();
    EXPECT_EQ(Scenes::NameAt(0), SceneNames::kStartUp);
    EXPECT_EQ(Scenes::NameAt(Scenes::Count() - 1), SampleScenes::kOrchard) << "the sample comes after the game";

    runtime->Start(SampleScenes::kOrchard);
    StepFrames();
    NavMeshAgent& gardener = *Scenes::FindNamed("Gardener")->Find<NavMeshAgent>();
    const SceneObject& gate = *Scenes::FindNamed("Gate");
    const Vector3 beyond{4, 0, 8.5f};
    EXPECT_EQ(NavMesh::CalculatePath(gardener.Object().Position(), beyond).status, NavMeshPathStatus::Partial)
        << "the closed gate shuts the north half off";

    const Vector3 open = Scenes::FindNamed("GateOpen")->Position();
    const Director& gatekeeper = *Scenes::FindNamed("Gatekeeper")->Find<Director>();
    ASSERT_TRUE(StepUntil([&] { return !gatekeeper.IsPlaying(); }, 5)) << "the gate's timeline never ends";
    EXPECT_NEAR(glm::length(gate.Position() - open), 0, 1e-4f);
    EXPECT_EQ(NavMesh::CalculatePath(gardener.Object().Position(), beyond).status, NavMeshPathStatus::Complete);

    ASSERT_TRUE(gardener.SetDestination(beyond));
    ASSERT_TRUE(StepUntil(
        [&] { return !gardener.PathPending() && gardener.RemainingDistance() <= gardener.stoppingDistance; }, 20));
    const Vector3 feet = gardener.Object().Position();
    EXPECT_NEAR(glm::length(Vector2(feet.x - beyond.x, feet.z - beyond.z)), 0, 0.1f);
}

}  // namespace
