/*
 * Walks and turns a crow over a flat navigation mesh with the movement routines, then checks how
 * its animator follows the mover. The routines run on the crow itself; a test starts one, steps
 * frames until its handle stops running and then measures where the crow stands and which way it
 * faces. Each wait has a limit in seconds, so a routine that never ends fails the test instead of
 * hanging it. Distances and facings are taken across the ground, without height.
 */
#include "kit/movement/MovementAnimator.hpp"
#include "kit/movement/MovementExtensions.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::Navigation;

float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

// Gives degrees. Only the object's own tilt is dropped, so the way passed in must itself be level,
// or its slope would be counted as error.
float FacingError(const SceneObject& object, Vector3 way) {
    return Math::Angle(Vector3(object.Forward().x, 0, object.Forward().z), way);
}

class MovementRoutinesTest : public GameTest {
protected:
    MovementRoutinesTest() {
        // The box is 1 high around -0.5, so its upper face lies at height 0, where the tests put
        // their targets.
        Spawn<NavMeshSource>([](NavMeshSource& floor) { floor.AddBox({0, -0.5f, 0}, {30, 1, 30}); });
        crow = &SceneObject::Build("Crow", nullptr, [](SceneObject& root) {
                    // The agent may halt up to 0.1 short of its goal, which is why the tests allow
                    // 0.15.
                    root.Add<NavMeshAgent>().stoppingDistance = 0.1f;
                    auto& mover = root.Add<PositionalMovement_NavMesh>();
                    mover.linearSpeed = 3;
                    mover.angularSpeed = 180;
                    auto& animator = root.Add<Animator>();
                    animator.Add(Clip("Idle"));
                    // These names must match the ones given to the movement animator in the last
                    // test, or the clip would neither start nor change its pace.
                    animator.Add(Clip("Walk").Loop()).While("Walking").SpeedFrom("Pace");
                    root.Add<GenericMovementAnimator>().animator = animator;
                }).Get<PositionalMovement_NavMesh>();
        StepFrames();
    }

    // A routine runs up to its first wait inside this call. One with nothing to do is therefore
    // over when the handle comes back, and several tests rely on that.
    RoutineHandle Run(Routine routine) { return crow->StartRoutine(std::move(routine)); }

    PositionalMovement_NavMesh* crow = nullptr;
};

TEST_F(MovementRoutinesTest, MovingToAPositionWaitsUntilTheMoverStandsThereAndAtOnceWhenItIsThereAlready) {
    RoutineHandle walk = Run(MovementExtensions::MoveToPosition(*crow, {5, 0, 2}));
    EXPECT_TRUE(walk.IsRunning()) << "its way is being found, so it moves";
    StepFrames();
    EXPECT_TRUE(walk.IsRunning());
    // The way is about 5.4 long and the crow moves at 3 per second, so it needs about 2 of the 10
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return !walk.IsRunning(); }, 10));
    EXPECT_LT(HorizontalDistance(crow->Object().Position(), {5, 0, 2}), 0.15f);
    EXPECT_FALSE(crow->IsMoving());

    // Nearly where it stands: nothing is asked of the agent, and the routine is over.
    RoutineHandle stay = Run(MovementExtensions::MoveToPosition(*crow, {5.1f, 0, 2.1f}));
    EXPECT_FALSE(stay.IsRunning());
}

TEST_F(MovementRoutinesTest, AligningTurnsTheMoverWhereItStandsUntilItFacesTheWayWithinFiveDegrees) {
    crow->TeleportToPosition({5, 0, 0});
    crow->Object().SetRotation({});
    // The facing is wanted at the origin, well to the side of the mover: it turns to face +x where it stands.
    RoutineHandle turn = Run(MovementExtensions::AlignRotationWith(*crow, {0, 0, 0}, {1, 0.5f, 0}));
    EXPECT_TRUE(turn.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !turn.IsRunning(); }, 3));
    EXPECT_LE(FacingError(crow->Object(), {1, 0, 0}), MovementExtensions::kFacingWithinDegrees);
    // Compared with exactly 0: turning must not shift the crow at all.
    EXPECT_EQ(HorizontalDistance(crow->Object().Position(), {5, 0, 0}), 0);

    struct Case {
        const char* story;
        Vector3 forward;
    };
    // 0.05 to the side is about 3 degrees, on the side the crow has just turned from, so it is
    // within the limit even if that turn stopped a little short. The other two leave no direction
    // once height is dropped, and normalising them would divide by zero.
    for (const Case& c : std::vector<Case>{{"already facing within 5 degrees", {1, 0, 0.05f}},
                                           {"straight up has no way across the ground", {0, 1, 0}},
                                           {"nor has nothing", {0, 0, 0}}}) {
        const Quaternion before = crow->Object().Rotation();
        EXPECT_FALSE(Run(MovementExtensions::AlignRotationWith(*crow, {0, 0, 0}, c.forward)).IsRunning()) << c.story;
        EXPECT_EQ(crow->Object().Rotation(), before) << c.story;
    }
}

TEST_F(MovementRoutinesTest, AMoverFacesAPointOrTheWayAnotherObjectFaces) {
    crow->Object().SetRotation({});
    // The crow stands at the origin, so a point at -4 across and 3 up lies towards -x once its
    // height is left out.
    RoutineHandle look = Run(MovementExtensions::AlignRotationWith(*crow, Vector3(-4, 3, 0)));
    ASSERT_TRUE(StepUntil([&] { return !look.IsRunning(); }, 3));
    EXPECT_LE(FacingError(crow->Object(), {-1, 0, 0}), MovementExtensions::kFacingWithinDegrees);

    SceneObject& perch = SceneObject::Create("Perch");
    perch.SetPosition({-3, 0, 4});
    // Half a turn faces -z, and the quarter turn set on the way faces +x, so the final facing
    // tells which of the two was read.
    perch.SetRotation(Math::AngleAxis(180, Math::kUp));
    RoutineHandle go = Run(MovementExtensions::MoveAndRotateToTransform(*crow, perch));
    // The perch is 5 away, more than a second and a half at 3 per second, so the crow is still
    // walking when the perch changes.
    StepSeconds(0.5f);
    // Turning the perch on the way changes the facing asked for at the end, but moving it not where it goes.
    perch.SetPosition({3, 0, 4});
    perch.SetRotation(Math::AngleAxis(90, Math::kUp));
    ASSERT_TRUE(StepUntil([&] { return !go.IsRunning(); }, 10));
    EXPECT_LT(HorizontalDistance(crow->Object().Position(), {-3, 0, 4}), 0.15f);
    EXPECT_LE(FacingError(crow->Object(), {1, 0, 0}), MovementExtensions::kFacingWithinDegrees);

    RoutineHandle both = Run(MovementExtensions::MoveAndRotateTo(*crow, {2, 0, -2}, {0, 0, -1}));
    ASSERT_TRUE(StepUntil([&] { return !both.IsRunning(); }, 10));
    EXPECT_LT(HorizontalDistance(crow->Object().Position(), {2, 0, -2}), 0.15f);
    EXPECT_LE(FacingError(crow->Object(), {0, 0, -1}), MovementExtensions::kFacingWithinDegrees);
}

TEST_F(MovementRoutinesTest, TheAnimatorShowsWalkingAndItsPaceAndAStunnedWalkerTreadsAtTheLeastRatio) {
    auto& legs = crow->Object().Get<GenericMovementAnimator>();
    legs.movingParameter = "Walking";
    legs.speedParameter = "Pace";
    legs.minSpeedRatio = 0.2f;
    legs.animationSpeedPerUnitSpeed = 0.5f;
    Animator& animator = *legs.animator;

    crow->SetDestination({6, 0, 0});
    StepFrames(2);
    EXPECT_TRUE(animator.GetBool("Walking"));
    EXPECT_TRUE(animator.IsIn("Walk"));
    // The pace is the speed of 3 times 0.5 per unit, so 1.5.
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 0.5f * 3);

    // A stun sets this same ratio. The least ratio of 0.2 stands in for 0, so the pace is 0.3 and
    // the legs keep moving slowly.
    crow->SetLinearSpeedRatio(0);
    StepFrames();
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 0.2f * 0.5f * 3);

    // Blank names leave the controller alone: it knows no such parameter.
    legs.movingParameter = " ";
    legs.speedParameter = "";
    // The mover stops, but with a blank name the flag is not written and keeps its old value of
    // true.
    crow->SetCanMove(false);
    StepFrames();
    EXPECT_TRUE(animator.GetBool("Walking"));

    // With the name back, the next frame writes the state that the mover has by then, without a
    // new start or stop to prompt it.
    legs.movingParameter = "Walking";
    StepFrames();
    EXPECT_FALSE(animator.GetBool("Walking"));
}

}  // namespace
