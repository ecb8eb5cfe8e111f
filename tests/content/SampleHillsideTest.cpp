/*
 * Walks figures up the sample hillside and checks that they climb the slope, stop at the wall and
 * stay between the kerbs. Two kinds of walker are tried on a hillside built on bare ground: the
 * one that MakeSlopeWalker sets up, and a rigid body that moves level and probes for ground ahead.
 * The last test sets the hillside, turned half round, into the running grove, and checks that
 * paths there stay open and that it can still be climbed.
 */
#include "content/Content.hpp"
#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleGrove.hpp"
#include "content/sample/SampleHillside.hpp"
#include "kit/walker/CharacterMover.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace SampleHillside;

/// Walks a rigid body level, ahead only while the ground goes on ahead of it, as the kit's physics mover does, and
/// leaves its fall to gravity.
class GroundProbingWalker final : public DrelkAssets::Navigation::DirectionalMovement {
public:
    // How far ahead of the figure the ground is probed.
    float radius = 0.5f;

    Vector3 MovementDirection() const override { return direction_; }
    void SetMovementDirection(Vector3 direction) override { direction_ = direction; }
    bool IsMoving() const override { return CanMove() && direction_ != Vector3(0); }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3) override {}
    void GradualLookAt(Vector3) override {}

    // The probe starts 1 above the feet and reaches 4 down, so it finds ground that rises ahead as
    // well as ground up to 3 below. With feet at height 0 it covers 1 to -3. The direction is used
    // as given, so a vector longer than 1 would stretch both the probe and the speed.
    void HandleFixedStep() override {
        auto& body = Object().Get<RigidBody>();
        const Vector3 ahead = Object().Position() + direction_ * radius + Math::kUp;
        const bool grounded = IsMoving() && Physics::Raycast({ahead, -Math::kUp}, 4, kGroundMask).has_value();
        const Vector3 level = grounded ? direction_ * FinalLinearSpeed() : Vector3(0);
        // Only the level part is replaced. Keeping the vertical part lets gravity and the push of
        // the slope build up from step to step.
        body.SetVelocity({level.x, body.Velocity().y, level.z});
    }

private:
    Vector3 direction_;
};

class SampleHillsideTest : public GameTest {
protected:
    /// On the ground before the foot of the slope.
    static constexpr Vector3 kStart{0.5f, 0.02f, kFootZ - 1.5f};

    /// The hillside with a figure standing on its foot, which `walk` makes a walker of.
    SceneObject& BuildWithFigure(const std::function<void(SceneObject&)>& walk) {
        // Set inside the callback below, which has run by the time Build returns, so the reference
        // handed out is valid.
        SceneObject* figure = nullptr;
        SceneObject::Build("Scene", nullptr, [&](SceneObject& root) {
            SampleScenes::AddBlock(root, "Ground", {0, -0.5f, 0}, {12, 1, 16}, SampleScenes::kSand);
            AddHillside(root, {});
            figure = &root.AddChild("Keeper");
            figure->SetPosition(kStart);
            walk(*figure);
        });
        return *figure;
    }

    /// Walks the figure up the hillside, and says whether it reached the terrace.
    bool WalksUpToTheTerrace(const SceneObject& figure) {
        // The last 0.05 is forgiven, so that a figure settling slightly low still counts as having
        // arrived.
        return StepUntil([&] { return figure.Position().y > TerraceHeight() - 0.05f; }, 6);
    }

    /// Walks on into the wall, and checks that the figure stays on the terrace before the wall's face.
    void ExpectStoppedAtTheWall(const SceneObject& figure) {
        // Two seconds are allowed for reaching the wall; the half second after them shows that the
        // figure has stopped and is not merely passing. Its centre must then be one radius short
        // of the wall's face.
        StepSeconds(2);
        const Vector3 atTheWall = figure.Position();
        StepSeconds(0.5f);
        EXPECT_NEAR(glm::length(figure.Position() - atTheWall), 0, 0.05f) << "it stands at the wall";
        EXPECT_NEAR(atTheWall.z, kWallFaceZ - kKeeperRadius, 0.1f);
        EXPECT_NEAR(atTheWall.y, TerraceHeight(), 0.1f) << "on the terrace, not up the wall";
    }
};

TEST_F(SampleHillsideTest, TheKeeperWalksUpTheSlopeAtItsSpeedAndStopsAtTheWall) {
    SceneObject& keeper = BuildWithFigure([](SceneObject& figure) { MakeSlopeWalker(figure); });
    auto& steering = keeper.Get<CharacterMoverSteering>();
    const auto& mover = keeper.Get<TamskAssets::Movement::CharacterMover>();
    StepSeconds(0.5f);
    // The figure starts just above the ground and may drop onto it, so only its place along z is
    // compared.
    EXPECT_NEAR(keeper.Position().z, kStart.z, 0.02f) << "it waits to be steered";

    // The goal is on the terrace, 1 before the wall. A complete path means that the navigation
    // mesh joins the ground, the slope and the terrace.
    const NavMeshPath path = NavMesh::CalculatePath(keeper.Position(), {0, TerraceHeight(), kWallFaceZ - 1});
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << "agents find their way up too";

    steering.SetMovementDirection(Math::kForward);
    bool wasOnSlope = false;
    float fastestAlongSlope = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sampled while climbing, because the slope is behind the figure once the wait is
            // over. The flag proves that the slope was met at all; without it, the angle check
            // could pass by never running.
            if (mover.IsOnSlope()) {
                wasOnSlope = true;
                fastestAlongSlope = std::max(fastestAlongSlope, glm::length(mover.CurrentMotion()));
                EXPECT_NEAR(mover.AngleWithWahtsUnder(), kSlopeTilt, 1);
            }
            return keeper.Position().y > TerraceHeight() - 0.05f;
        },
        6));
    EXPECT_TRUE(wasOnSlope);
    // Along the slope at full speed, or a little more while the climb that it has counts in.
    EXPECT_GE(fastestAlongSlope, steering.linearSpeed - 0.01f);
    EXPECT_LE(fastestAlongSlope, steering.linearSpeed * 1.1f);
    EXPECT_NEAR(glm::length(keeper.Forward() - Math::kForward), 0, 0.01f) << "facing the way it walks";
    ExpectStoppedAtTheWall(keeper);
    EXPECT_FALSE(mover.IsOnSlope());

    // The kerbs keep it on the hillside.
    steering.SetMovementDirection(Math::kRight);
    StepSeconds(2);
    // The hillside is centred on x = 0 here, so its edge is at half the width, and the figure's
    // centre stops one radius short of it.
    EXPECT_NEAR(keeper.Position().x, kWidth / 2 - kKeeperRadius, 0.1f);
    EXPECT_NEAR(keeper.Position().y, TerraceHeight(), 0.1f);
}

TEST_F(SampleHillsideTest, AWalkerThatProbesTheGroundAheadClimbsTheSlopeToo) {
    SceneObject& walker = BuildWithFigure([](SceneObject& figure) {
        auto& body = figure.Add<RigidBody>();
        // Keeps physics from tipping the capsule over as it meets the slope and the wall.
        body.freezeRotation = true;
        auto& capsule = figure.Add<CapsuleCollider>();
        capsule.radius = kKeeperRadius;
        capsule.height = kKeeperHeight;
        // Raises the capsule by half its height, so that the object's position is at its feet,
        // where the probe and the height checks expect it.
        capsule.center = {0, kKeeperHeight / 2, 0};
        // The walker pushes level only, and the slope has to turn that push into a climb; friction
        // would work against it there and along the wall.
        capsule.friction = 0;
        auto& walker = figure.Add<GroundProbingWalker>();
        walker.linearSpeed = 3;
        walker.SetMovementDirection(Math::kForward);
    });
    ASSERT_TRUE(WalksUpToTheTerrace(walker));
    ExpectStoppedAtTheWall(walker);

    // The kerbs keep it on the terrace.
    walker.Get<GroundProbingWalker>().SetMovementDirection(Math::kRight);
    StepSeconds(2);
    EXPECT_NEAR(walker.Position().x, kWidth / 2 - kKeeperRadius, 0.1f);
    EXPECT_NEAR(walker.Position().y, TerraceHeight(), 0.1f);
}

TEST_F(SampleHillsideTest, InItsPlaceInTheGroveItLeavesTheWayToTheStallOpenAndTheKeeperClimbsIt) {
    // The content has to be registered before the grove can be started by its name.
    RegisterContent();
    runtime->Start(SampleGrove::kGrove);
    StepFrames();
    const SampleGrove::GroveLayout& layout = SampleGrove::Layout();
    const Quaternion southwards = Math::AngleAxis(180, Math::kUp);
    SceneObject& keeper = *SceneObject::Build("Hill", nullptr, [&](SceneObject& root) {
                               AddHillside(root, layout.hillsideAt, southwards);
                               SceneObject& figure = root.AddChild("Climber");
                               // Points are given in the hillside's own axes, turned with it and
                               // then moved to its place. The foot therefore lies towards greater
                               // z, and the climb goes towards smaller z.
                               figure.SetPosition(layout.hillsideAt + southwards * Vector3(0, 0.02f, kFootZ - 1));
                               MakeSlopeWalker(figure);
                           }).FindChild("Climber");
    // A frame passes between adding the hillside and asking for paths, so that the answers take it
    // into account.
    StepFrames();
    EXPECT_EQ(NavMesh::CalculatePath(layout.keeperStart, layout.stallFront).status, NavMeshPathStatus::Complete);
    const Vector3 terrace = layout.hillsideAt + southwards * Vector3(0, TerraceHeight(), kWallFaceZ - 1);
    EXPECT_EQ(NavMesh::CalculatePath(layout.keeperStart, terrace).status, NavMeshPathStatus::Complete);

    keeper.Get<CharacterMoverSteering>().SetMovementDirection(southwards * Math::kForward);
    ASSERT_TRUE(WalksUpToTheTerrace(keeper));
    StepSeconds(2);
    const Vector3 wallFace = layout.hillsideAt + southwards * Vector3(0, 0, kWallFaceZ);
    // After the half turn the climber comes from greater z, so its radius is added to the wall's
    // face, where the unturned hillside has it taken off.
    EXPECT_NEAR(keeper.Position().z, wallFace.z + kKeeperRadius, 0.1f) << "it stops at the wall";
    EXPECT_NEAR(keeper.Position().y, TerraceHeight(), 0.1f);
}

}  // namespace
