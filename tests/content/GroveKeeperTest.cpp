/*
 * Plays the grove through touches and simulated time, and checks the keeper's walking, the round's
 * end and the guide line. The fixture goes in by the start button, so each test begins with the
 * round under way and the keeper found. Tests of walking press at one fixed point, pull from there
 * and compare positions over time. Others call the round or the footing directly, where a rule
 * matters more than the way there.
 */
#include "content/Content.hpp"
#include "content/sample/GroveKeeper.hpp"
#include "content/sample/SampleGrove.hpp"
#include "content/sample/SampleHillside.hpp"
#include "content/sample/SampleSteering.hpp"
#include "kit/input/DirectionalMovementController_DragInput.hpp"
#include "kit/input/DragInputVisualizer.hpp"
#include "kit/movement/DirectionalMovement_NavMesh.hpp"
#include "kit/movement/DirectionalMovement_Physics.hpp"
#include "kit/path/TutorialArrow.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace GroveKeeper;

/// The grove, started as a player starts it.
class GroveKeeperTest : public GameTest {
protected:
    // Content is registered before the runtime starts the grove. The start button is then tapped
    // at its place on the screen, with time given before it and after it; only then is the keeper
    // looked up.
    GroveKeeperTest() {
        RegisterContent();
        runtime->Start(SampleGrove::kGrove);
        StepSeconds(0.6f);
        SceneObject* start = Scenes::FindNamed("Start");
        EXPECT_TRUE(start);
        const Vector2 point = ScreenPoints::Of(*start);
        InputFeed::Press(point);
        InputFeed::Release(point);
        StepSeconds(0.5f);
        keeper = Scenes::FindNamed("GroveKeeper");
        footing = &keeper->Get<KeeperFooting>();
    }

    /// Where a point of the hillside's own axes lies in the grove.
    Vector3 OnTheHill(Vector3 local) const { return footing->hillside->TransformPoint(local); }

    /// Holds the finger down in open ground, and pulls it so far that the keeper walks at full speed.
    static void Pull(Vector2 way) { InputFeed::Move(kFingerDown + way * 150.0f); }

    // Every pull is measured from here, so the press must come first and at this point. Pull({0,
    // -1}) moves the finger from (270, 300) to (270, 150).
    static constexpr Vector2 kFingerDown{270, 300};

    SceneObject* keeper = nullptr;
    KeeperFooting* footing = nullptr;
};

// One unbroken drag takes the keeper from the mesh to the slope and back. At each change three
// things must switch together: the agent, the body's kinematic state and the movement that the
// controller steers. The finger stays down throughout, because the new movement has to take over a
// drag that is already running.
TEST_F(GroveKeeperTest, TheKeeperClimbsTheHillsideOnItsOwnBodyStopsAtItsWallAndWalksBackOntoTheMesh) {
    NavMeshAgent& agent = keeper->Get<NavMeshAgent>();
    RigidBody& body = keeper->Get<RigidBody>();
    EXPECT_FALSE(footing->IsOnHill());
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_TRUE(body.isKinematic) << "the agent walks it on the flat";
    EXPECT_EQ(footing->controller->movement.Get(), footing->onMesh.Get());

    // On the flat a little way before the hillside's foot, which opens to the north.
    const float height = SampleHillside::TerraceHeight();
    // One unit short of the foot in the hillside's own axes, so that the keeper has to cross the
    // line by walking.
    footing->onMesh->TeleportToPosition(OnTheHill({0, 0, SampleHillside::kFootZ - 1}));
    StepFrames();
    InputFeed::Press(kFingerDown);
    StepFrames();
    Pull({0, -1});
    ASSERT_TRUE(StepUntil([&] { return footing->IsOnHill(); }, 2)) << "down the screen, onto the foot";
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(footing->controller->movement.Get(), footing->onHill.Get());
    EXPECT_NEAR(glm::distance(footing->onHill->MovementDirection(), -Math::kForward), 0, 1e-3f)
        << "the finger still held steers on without a break";
    EXPECT_NEAR(footing->onHill->LinearSpeedRatio(), 1, 1e-3f);
    const LineRenderer& guideLine = *footing->guide->arrow->lineRenderer;
    StepSeconds(0.5f);
    EXPECT_FALSE(guideLine.IsEnabled()) << "the mesh that the guide line follows lies under the slope";

    ASSERT_TRUE(StepUntil([&] { return keeper->Position().y > height - 0.05f; }, 4)) << "up to the terrace";
    // Time to cross the terrace and reach the wall. The finger still pulls, so two equal positions
    // half a second apart mean that the wall holds the keeper, not that the drag has ended.
    StepSeconds(1.5f);
    const Vector3 atTheWall = keeper->Position();
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(keeper->Position(), atTheWall), 0, 0.05f) << "it stands at the wall, pressing on";
    // In the hillside's own axes the wall's face is a plain z, however the hill lies in the grove.
    const Vector3 onTerrace = footing->hillside->InverseTransformPoint(atTheWall);
    // The keeper's position is its middle, which stays one radius short of the face.
    EXPECT_NEAR(onTerrace.z, SampleHillside::kWallFaceZ - SampleHillside::kKeeperRadius, 0.1f);
    EXPECT_NEAR(onTerrace.y, height, 0.1f) << "on the terrace, not up the wall";

    // Back down the slope and off its foot, with the finger never lifted.
    Pull({0, 1});
    ASSERT_TRUE(StepUntil([&] { return !footing->IsOnHill(); }, 4));
    EXPECT_TRUE(agent.IsEnabled());
    // Being enabled is not enough: the agent must also have found the mesh again.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(footing->controller->movement.Get(), footing->onMesh.Get());
    // Checked with no time stepped since the hand-over, whereas hiding the line was given half a
    // second.
    EXPECT_TRUE(guideLine.IsEnabled()) << "back on the flat, the line is drawn again at once";
    const float offTheFoot = keeper->Position().z;
    StepSeconds(0.5f);
    EXPECT_GT(keeper->Position().z, offTheFoot + 1) << "walking on north over the mesh";
    EXPECT_NEAR(keeper->Position().y, 0, 0.1f) << "on the ground, as the mesh lays it";

    // Lifted where the last pull left the finger, so the release adds no movement of its own.
    InputFeed::Release(kFingerDown + Vector2(0, 150));
    StepFrames(2);
    const Vector3 stopped = keeper->Position();
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(keeper->Position(), stopped), 0, 1e-3f);
}

// The finger is never lifted before the round is won, so the end itself has to stop the keeper and
// hide the stick.
TEST_F(GroveKeeperTest, TheRoundsEndCutsTheDragShortAndPutsTheStickAway) {
    const auto& offer = *Scenes::Find<StickWhilePlaying>();
    InputFeed::Press(kFingerDown);
    StepFrames();
    Pull({0, 1});
    StepSeconds(0.5f);
    ASSERT_TRUE(offer.stick->content->IsActiveInHierarchy()) << "the stick under the finger";
    const Vector3 walking = keeper->Position();
    StepSeconds(0.2f);
    // Shows that the drag really moved the keeper; otherwise its standing still later would prove
    // nothing.
    ASSERT_GT(glm::distance(keeper->Position(), walking), 0.3f);

    offer.gameState->SetGameState(DrelkAssets::GameManagement::GameStateEnum::win);
    StepFrames(2);
    const Vector3 ended = keeper->Position();
    // A fresh pull in another direction: a drag that was still alive would carry the keeper off.
    Pull({1, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(keeper->Position(), ended), 0, 1e-3f) << "the finger still held walks it no more";
    EXPECT_FALSE(offer.stick->content->IsActiveInHierarchy());
    InputFeed::Release(kFingerDown);
}

// Crows are felled by calling the round directly, so no fight is needed. The win is then followed
// through the end screen to the next scene.
TEST_F(GroveKeeperTest, TheLastCrowToFallWinsTheGroveAndItsEndLeadsOnToTheNextLevel) {
    auto& round = *Scenes::Find<SampleGrove::GroveRound>();
    const int crows = round.crows;
    // Counts from 1 to leave one crow: of three, two fall here.
    for (int fallen = 1; fallen < crows; ++fallen) {
        round.CrowFell();
    }
    // Gives a win declared too early the time to show itself.
    StepSeconds(2);
    EXPECT_TRUE(round.IsPlaying()) << "one crow is left";
    EXPECT_FALSE(round.won->IsActiveInHierarchy());
    round.CrowFell();
    EXPECT_FALSE(round.IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return round.won->IsActiveInHierarchy(); }, 3)) << "the level's end shows";
    EXPECT_FALSE(round.lost->IsActiveInHierarchy());

    StepSeconds(0.6f);
    SceneObject* next = Scenes::FindNamed("Next");
    ASSERT_TRUE(next);
    const Vector2 point = ScreenPoints::Of(*next);
    InputFeed::Press(point);
    InputFeed::Release(point);
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() != SampleGrove::kGrove; }, 5));
    EXPECT_TRUE(SampleLevels::IsSample(Scenes::ActiveName())) << Scenes::ActiveName();
}

// The line for getting on differs from the line for getting off. From the flat, 0.2 before the
// foot is off the hill; for a keeper already on it, the same point still counts as on, and only 1
// before the foot is off. A single line would switch movements at every small step across it.
TEST_F(GroveKeeperTest, HoveringOverTheFootDoesNotHandTheKeeperToAndFro) {
    const Vector3 justOn = OnTheHill({0, 0, SampleHillside::kFootZ + 0.2f});
    const Vector3 justOff = OnTheHill({0, 0, SampleHillside::kFootZ - 0.2f});
    const Vector3 wellOff = OnTheHill({0, 0, SampleHillside::kFootZ - 1});
    // Beside the hill at half its length, so only the width can rule it out.
    const Vector3 besideTheKerbs = OnTheHill({SampleHillside::kWidth / 2 + 0.2f, 0, 0});
    EXPECT_TRUE(footing->IsOnHillAt(justOn, false));
    EXPECT_FALSE(footing->IsOnHillAt(justOff, false));
    EXPECT_TRUE(footing->IsOnHillAt(justOff, true)) << "once on, a step back over the line keeps it on";
    EXPECT_FALSE(footing->IsOnHillAt(wellOff, true));
    EXPECT_FALSE(footing->IsOnHillAt(besideTheKerbs, false));
}

TEST_F(GroveKeeperTest, TheGuideLineWindsFromTheStallRoundBothWallsToTheKeeper) {
    const SampleSteering::GuideLine& guide = *Scenes::Find<SampleSteering::GuideLine>();
    const LineRenderer& line = *guide.arrow->lineRenderer;
    ASSERT_TRUE(line.IsEnabled());
    // A straight line needs just two points; going round the walls takes many more.
    ASSERT_GT(line.positions.size(), 8u);
    // The line's points are relative to its object, so this is added before they are compared with
    // places in the grove.
    const Vector3 lift = line.Object().Position();
    const auto flat = [](Vector3 point) { return Vector3(point.x, 0, point.z); };
    EXPECT_NEAR(glm::distance(flat(line.positions.front() + lift), guide.goal->Position()), 0, 0.2f)
        << "from the stall";
    EXPECT_NEAR(glm::distance(flat(line.positions.back() + lift), flat(keeper->Position())), 0, 0.2f)
        << "to the keeper";
    // The first wall leaves its east end open and the second its west end: the line crosses each through its gap.
    const auto crossing = [&](float wallZ) {
        for (std::size_t i = 1; i < line.positions.size(); ++i) {
            const Vector3 a = line.positions[i - 1] + lift;
            const Vector3 b = line.positions[i] + lift;
            // Opposite signs, or a zero, mean that this stretch reaches the wall's z. A stretch
            // running along the wall is passed over, as it would divide by zero below.
            if ((a.z - wallZ) * (b.z - wallZ) <= 0 && a.z != b.z) {
                // The x where the stretch meets the wall: from x 2, z -4 to x 4, z -2, a wall at
                // -3 is met at 2 + 2 * 1 / 2 = 3.
                return a.x + (b.x - a.x) * (wallZ - a.z) / (b.z - a.z);
            }
        }
        // Not a number compares false both ways, so a line that never reaches the wall fails
        // either check below.
        return std::numeric_limits<float>::quiet_NaN();
    };
    EXPECT_GT(crossing(-3), 2.5f) << "east of the first wall's end";
    EXPECT_LT(crossing(4), -2.5f) << "west of the second wall's end";
}

}  // namespace
