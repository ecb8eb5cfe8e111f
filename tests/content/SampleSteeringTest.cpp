/*
 * Drives a keeper with simulated finger input and checks what the stick, the chase camera and the
 * guide line do in answer. The fixture builds one small yard and keeps raw pointers into it; the
 * tests then alternate between feeding input or moving the keeper and stepping frames, since
 * effects show up only after frames have run. A simple walker stands in for real movement, so the
 * positions checked come from the stick's direction and the walker's speed alone. The expected
 * numbers depend on the yard's boxes and on a screen of 540 by 960 pixels.
 */
#include "content/sample/SampleSteering.hpp"
#include "kit/camera/CameraManager.hpp"
#include "kit/input/DirectionalMovementController_DragInput.hpp"
#include "kit/input/DragInput.hpp"
#include "kit/input/DragInputProvider.hpp"
#include "kit/input/DragInputVisualizer.hpp"
#include "kit/movement/Movement.hpp"
#include "kit/path/SmoothedPathCalculator.hpp"
#include "kit/path/TutorialArrow.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/scene/UiRect.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace SampleSteering;
using DrelkAssets::Navigation::DirectionalMovement;

/// Walks straight where it is told, over everything: enough to see the stick steer and the camera chase.
class StraightWalker final : public DirectionalMovement {
public:
    // Exact comparison with zero is enough, because the direction is stored as it was given and
    // never worked out here.
    bool IsMoving() const override { return direction_ != Vector3(0); }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3 /*position*/) override {}
    void GradualLookAt(Vector3 /*position*/) override {}
    Vector3 MovementDirection() const override { return direction_; }
    void SetMovementDirection(Vector3 direction) override { direction_ = direction; }

protected:
    // The direction is not normalised, so its length scales the speed: with a final speed of 4, a
    // direction of length 0.5 covers 2 units in a second. The wall does not stop this walker, as
    // nothing here looks at the navigation source.
    void HandleFrame() override { Object().Translate(direction_ * FinalLinearSpeed() * Time::Delta(), Space::World); }

private:
    Vector3 direction_{0, 0, 0};
};

/// A yard cut by a wall with a gap at its east end: the keeper stands south of it and the stall north.
class SampleSteeringTest : public GameTest {
protected:
    // The order matters: the camera and the stick steering need the keeper, the floating stick
    // needs the camera's object, and the guide line needs both the keeper and the stall.
    SampleSteeringTest() {
        SceneObject::Build("Yard", nullptr, [this](SceneObject& root) {
            auto& ground = root.AddChild("Ground").Add<NavMeshSource>();
            // The slab is 1 thick and centred at -0.5, which puts its top at height 0, where the
            // keeper and the stall stand.
            ground.AddBox({0, -0.5f, 0}, {20, 1, 20});
            // Centred at x -2 and 16 wide, the wall spans x from -10 to 6 and z from -0.5 to 0.5.
            // The ground reaches x 10, so the gap is the 4 units beyond x 6, and the guide line
            // test relies on these limits.
            ground.AddBox({-2, 1, 0}, {16, 2, 1});
            keeper = &root.AddChild("Keeper").Add<StraightWalker>();
            keeper->Object().SetPosition({-5, 0, -5});
            keeper->linearSpeed = 4;
            SteerByStick(keeper->Object());
            SceneObject& stall = root.AddChild("Stall");
            stall.SetPosition({-5, 0, 5});
            chase = &AddChaseCamera(root, keeper->Object());
            stick = &AddFloatingStick(root, chase->Object());
            guide = &AddGuideLine(root, keeper->Object(), stall);
        });
        StepFrames();
    }

    // These point into the scene and own nothing; the constructor fills them while it builds the
    // yard.
    StraightWalker* keeper = nullptr;
    Kit::CameraManager* chase = nullptr;
    DrelkAssets::InputSystem::DragInputVisualizer* stick = nullptr;
    GuideLine* guide = nullptr;
};

TEST_F(SampleSteeringTest, TheStickUnderTheFingerWalksTheKeeperAndTheCameraChasesAfter) {
    EXPECT_EQ(&KeeperStick().DragInput(), stick->dragInput.Get()) << "the stick on screen is the one the keeper hears";
    EXPECT_FALSE(stick->content->IsActiveSelf());
    StickHint* hint = stick->Object().FindInChildren<StickHint>(Search::IncludeInactive);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->Object().IsActiveInHierarchy()) << "the hint stands where the stick will rest";
    const Vector3 start = keeper->Object().Position();

    // Press and move are separate steps, because the ring takes its place from the press and the
    // direction comes from the 100 pixels moved up afterwards.
    InputFeed::Press({270, 300});
    StepFrames();
    InputFeed::Move({270, 400});
    StepSeconds(1);
    EXPECT_TRUE(stick->content->IsActiveSelf());
    EXPECT_FALSE(hint->Object().IsActiveSelf()) << "gone with the first drag";
    // 270 of 540 pixels across is 0.5.
    EXPECT_NEAR(stick->background->Rect().AnchorMin().x, 0.5f, 1e-4f) << "the ring stands where the finger went down";
    EXPECT_NEAR(stick->center->Rect().AnchorMin().y, 400.0f / 960, 1e-3f) << "the knob under the finger";
    const Vector3 walked = keeper->Object().Position() - start;
    // One second at speed 4 gives at most about 4 units for a direction no longer than 1; the
    // bound of 3 leaves room for the frames before the stick takes hold.
    EXPECT_GT(walked.z, 3) << "up the screen is north";
    EXPECT_NEAR(walked.x, 0, 1e-3f);
    EXPECT_GT(chase->Object().Position().z, start.z + 1) << "the rig follows";
    EXPECT_LT(chase->Object().Position().z, keeper->Object().Position().z) << "behind, easing after the keeper";

    InputFeed::Release({270, 400});
    StepFrames(2);
    // Taken after two frames, so that the release has been handled; from here on the position must
    // not change at all.
    const Vector3 stopped = keeper->Object().Position();
    StepSeconds(0.5f);
    EXPECT_EQ(keeper->Object().Position(), stopped);
    EXPECT_NEAR(stick->background->Rect().AnchorMin().y, 0.16f, 1e-4f) << "the ring rests low on the screen";
}

TEST_F(SampleSteeringTest, TheGuideLineRunsFromTheStallRoundTheWallAndGoesOnceTheKeeperIsThere) {
    const LineRenderer& line = *guide->arrow->lineRenderer;
    ASSERT_GT(line.positions.size(), 4u);
    // The points are relative to the line's own object, so its position is added to get world
    // points. Expecting lift.y as the height means the points themselves must lie near height 0.
    const Vector3 lift = line.Object().Position();
    EXPECT_NEAR(glm::distance(line.positions.front() + lift, Vector3(-5, lift.y, 5)), 0, 0.1f) << "from the stall";
    EXPECT_NEAR(glm::distance(line.positions.back() + lift, Vector3(-5, lift.y, -5)), 0, 0.1f) << "to the keeper";
    // Starts well below the yard's west edge at -10, so the first point replaces it.
    float eastmost = -100;
    for (const Vector3& point : line.positions) {
        eastmost = std::max(eastmost, point.x);
        EXPECT_FALSE(point.x < 6 && std::abs(point.z) < 0.5f) << "through the wall at " << point.x;
    }
    EXPECT_GT(eastmost, 6) << "round the wall's end";

    // One unit short of the stall, which counts as being there. The half second gives the guide
    // time to refresh.
    keeper->TeleportToPosition({-5, 0, 4});
    StepSeconds(0.5f);
    EXPECT_FALSE(line.IsEnabled()) << "nothing to show at the stall";
    keeper->TeleportToPosition({-5, 0, -5});
    StepSeconds(0.5f);
    EXPECT_TRUE(line.IsEnabled());

    guide->SetEnabled(false);
    keeper->TeleportToPosition({-5, 0, 4});
    StepSeconds(0.5f);
    // The keeper is at the stall, yet the line still shows, because its last state stays when the
    // guide is off. Switching the guide on again hides it without another half-second wait.
    EXPECT_TRUE(line.IsEnabled()) << "a guide switched off redraws nothing";
    guide->SetEnabled(true);
    StepFrames();
    EXPECT_FALSE(line.IsEnabled());
}

}  // namespace
