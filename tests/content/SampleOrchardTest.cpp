/*
 * Runs the orchard scene with its physics, navigation and touch input and checks how they act on
 * each other. Each test registers the content, starts the orchard, finds objects by name and then
 * steps time until something has happened, such as the gate's timeline ending or the crates
 * falling asleep. Time limits on these waits turn a scene that never gets there into a failure
 * instead of a hang.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/sample/SampleScenes.hpp"
#include "platform/animation/Director.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/GameTest.hpp"

namespace {

using SampleOrchardTest = GameTest;

TEST_F(SampleOrchardTest, TheGameKeepsItsSceneIndexesAndTheOpenedGateLetsTheGardenerThrough) {
    RegisterContent();
    EXPECT_EQ(Scenes::NameAt(0), SceneNames::kStartUp);
    // The sample's scenes, the orchard first, come after every scene of the game.
    bool isInSample = false;
    // The flag turns true at the orchard and stays true, and IsSample has to agree with it at each
    // index. A sample scene before the orchard and a game scene after it both fail.
    for (int index = 0; index < Scenes::Count(); ++index) {
        const std::string& name = Scenes::NameAt(index);
        isInSample = isInSample || name == SampleScenes::kOrchard;
        EXPECT_EQ(SampleScenes::IsSample(name), isInSample) << name << " at " << index;
    }
    // Without this, a list with no sample scenes at all would pass the loop.
    EXPECT_TRUE(isInSample);

    runtime->Start(SampleScenes::kOrchard);
    StepFrames();
    NavMeshAgent& gardener = *Scenes::FindNamed("Gardener")->Find<NavMeshAgent>();
    const SceneObject& gate = *Scenes::FindNamed("Gate");
    const Vector3 beyond{4, 0, 8.5f};
    // Asked soon after the start, while the gate is still closed. The same query is repeated after
    // the timeline has ended, so only the gate's move can explain the new status.
    EXPECT_EQ(NavMesh::CalculatePath(gardener.Object().Position(), beyond).status, NavMeshPathStatus::Partial)
        << "the closed gate shuts the north half off";

    const Vector3 open = Scenes::FindNamed("GateOpen")->Position();
    const Director& gatekeeper = *Scenes::FindNamed("Gatekeeper")->Find<Director>();
    ASSERT_TRUE(StepUntil([&] { return !gatekeeper.IsPlaying(); }, 5)) << "the gate's timeline never ends";
    EXPECT_NEAR(glm::length(gate.Position() - open), 0, 1e-4f);
    EXPECT_EQ(NavMesh::CalculatePath(gardener.Object().Position(), beyond).status, NavMeshPathStatus::Complete);

    // The wait also requires that no path is pending, so a remaining distance read before the path
    // is worked out cannot end it early.
    ASSERT_TRUE(gardener.SetDestination(beyond));
    ASSERT_TRUE(StepUntil(
        [&] { return !gardener.PathPending() && gardener.RemainingDistance() <= gardener.stoppingDistance; }, 20));
    const Vector3 feet = gardener.Object().Position();
    // Height is left out, as only the place on the ground matters. Being off by 0.05 in both x and
    // z gives about 0.07, which passes.
    EXPECT_NEAR(glm::length(Vector2(feet.x - beyond.x, feet.z - beyond.z)), 0, 0.1f);
}

TEST_F(SampleOrchardTest, CratesThatComeToRestStandInTheGardenersWay) {
    RegisterContent();
    runtime->Start(SampleScenes::kOrchard);
    std::vector<const RigidBody*> crates;
    for (const RigidBody* body : Scenes::FindNamed("Actors")->FindAllInChildren<RigidBody>()) {
        if (body->Object().Name() == "Crate") {
            crates.push_back(body);
        }
    }
    // all_of is true for an empty list, so without this check the test would pass with no crate
    // examined.
    ASSERT_FALSE(crates.empty());
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(crates, &RigidBody::IsSleeping); }, 20))
        << "the crates never settle";
    StepFrames();

    for (const RigidBody* crate : crates) {
        // The crate's centre is brought down to ground height, and no walkable point may lie
        // within 0.2 of it: the navigation mesh needs a hole under each crate.
        const Vector3 middle = crate->Object().Position();
        EXPECT_FALSE(NavMesh::SamplePosition({middle.x, 0, middle.z}, 0.2f))
            << "the gardener could walk through the crate at " << middle.x << ", " << middle.z;
    }
}

TEST_F(SampleOrchardTest, ASecondFingerLeftOnTheScreenNeitherPushesTheBallNorSendsTheGardener) {
    RegisterContent();
    runtime->Start(SampleScenes::kOrchard);
    StepSeconds(1);
    const RigidBody& ball = *Scenes::FindNamed("Ball")->Find<RigidBody>();
    const SceneObject& goal = *Scenes::FindNamed("Actors")->FindChild("Goal");
    // Given as fractions of the screen, so the points hold at any size: on 1000 by 500 they are
    // 300, 200 and 800, 100.
    const Vector2 first = Screen::Size() * Vector2(0.3f, 0.4f);
    const Vector2 second = Screen::Size() * Vector2(0.8f, 0.2f);

    // A tap of the first finger, while the second comes down far from it and stays.
    InputFeed::Press(first, 1);
    // Frames between the events let each one be handled on its own: first finger down, second
    // down, first up.
    StepFrames();
    InputFeed::Press(second, 2);
    StepFrames();
    InputFeed::Release(first, 1);
    StepFrames(2);
    ASSERT_TRUE(goal.IsActiveSelf()) << "the first finger's tap sends the gardener";
    // A copy, so that a later move of the goal shows up in the comparison at the end.
    const Vector3 sentTo = goal.Position();

    // The second finger rests for ten more frames and then lifts, which must count neither as a
    // drag of the ball nor as a new tap.
    StepFrames(10);
    InputFeed::Release(second, 2);
    StepFrames(2);
    EXPECT_LT(glm::length(ball.Velocity()), 0.1f) << "the ball was pushed by no drag";
    EXPECT_EQ(goal.Position(), sentTo) << "the second finger neither tapped nor dragged";
}

}  // namespace
