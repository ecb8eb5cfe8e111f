/*
 * Runs the components that follow, spin or face something for some frames, then compares where
 * they ended up with a goal computed from the target's own transform. Most tests configure a
 * component in the callback given to Spawn, step the game and read the object's position, rotation
 * or anchors. One test drives the quaternion smoothing directly, frame by frame, to watch the
 * values between start and goal. Tests that change the time scale set it back to 1 when they are
 * done with it, since it is set through a static call.
 */
#include "kit/tools/Facers.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "kit/tools/ObjectSpinner.hpp"
#include "kit/tools/OnScreenFollower.hpp"
#include "kit/tools/QuaternionUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

constexpr float kNear = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kNear) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Compares by the angle between the turns and not by their four numbers, as a rotation and its
// negated numbers are the same turn.
void ExpectSameTurn(Quaternion actual, Quaternion expected, float degrees = 0.1f) {
    EXPECT_LT(Math::Angle(actual, expected), degrees);
}

using FollowersTest = GameTest;

TEST_F(FollowersTest, AFollowerSettlesAtItsOffsetInTheTargetsOwnSpaceAlsoWhileTheGameIsPaused) {
    SceneObject& target = SceneObject::Create("Cart");
    target.SetPosition({1, 0, 3});
    // Turned by 90 degrees, the target's forward is world +x, so an offset of 2 along its own z
    // puts the goal at (1,0,3) + (2,0,0) = (3,0,3).
    target.SetRotation(Math::AngleAxis(90, Math::kUp));
    auto& follower = Spawn<ObjectFollower>([&](ObjectFollower& follower) {
        follower.SetTarget(target);
        follower.properties.positionSpace = Space::Self;
        follower.properties.SetPositionOffset({0, 0, 2});
        follower.properties.rotationSpace = Space::Self;
        follower.properties.rotation = {0, 90, 0};
        follower.smoothTime = 0.2f;
    });
    // With game time standing still, the follower can only arrive if it eases by real time.
    Time::SetScale(0);

    // A quarter of the smooth time: long enough to have left the origin, too short to have
    // arrived.
    StepSeconds(0.05f);
    const float firstStretch = glm::length(follower.Object().Position());
    EXPECT_GT(firstStretch, 0) << "it moves in real time";
    EXPECT_LT(firstStretch, glm::length(target.Position() + target.Forward() * 2.0f)) << "and eases on its way";

    // Fifteen smooth times, by which the remaining distance has to be below the tolerance.
    StepSeconds(3);
    ExpectNear(follower.Object().Position(), target.Position() + target.Forward() * 2.0f);
    ExpectSameTurn(follower.Object().Rotation(), target.Rotation() * Math::AngleAxis(90, Math::kUp));

    // In the world's axes the offset does not turn with the target.
    follower.properties.positionSpace = Space::World;
    // The goal is now (1,0,3) + (0,0,2) = (1,0,5), and the rotation of 90 degrees is no longer
    // added to the target's own 90.
    follower.properties.rotationSpace = Space::World;
    StepSeconds(3);
    ExpectNear(follower.Object().Position(), target.Position() + Vector3(0, 0, 2));
    ExpectSameTurn(follower.Object().Rotation(), Math::AngleAxis(90, Math::kUp));
    Time::SetScale(1);
}

TEST_F(FollowersTest, FollowersComeFromTheirPoolWithATargetAndStayPutWithoutOne) {
    auto& followerTemplate = DefineTemplate<ObjectFollower>(
        "Follower", [](SceneObject& root) { root.Add<ObjectFollower>().mode = ObjectFollower::ModeEnum::update; });
    SceneObject& bird = SceneObject::Create("Bird");
    bird.SetPosition({4, 2, 0});

    ObjectFollower& first = followerTemplate.Create(bird);
    EXPECT_TRUE(first.Object().IsActiveInHierarchy());
    EXPECT_EQ(first.Target(), Ref<SceneObject>(bird));
    StepSeconds(2);
    ExpectNear(first.Object().Position(), bird.Position());

    // Deactivating is all it takes to give a follower back; the next Create returns the same
    // instance with its new target.
    first.Object().SetActive(false);
    SceneObject& cat = SceneObject::Create("Cat");
    ObjectFollower& again = followerTemplate.Create(cat);
    EXPECT_EQ(&again, &first) << "taken back from the pool";
    EXPECT_EQ(again.Target(), Ref<SceneObject>(cat));

    cat.Destroy();
    // Lets the destruction take effect before the resting position is noted.
    StepFrames();
    const Vector3 left = again.Object().Position();
    StepSeconds(1);
    // Compared exactly, since without a target the follower must not drift even by a rounding
    // error.
    EXPECT_EQ(again.Object().Position(), left);
}

TEST_F(FollowersTest, ARotationEasesTheShortWayRoundToAGoalOnTheFarSideOfTheSphere) {
    const Quaternion goal = Math::AngleAxis(40, Math::kUp);
    // The same turn, written with all four numbers negated.
    const Quaternion farSide(-goal.w, -goal.x, -goal.y, -goal.z);
    Quaternion rotation;
    Vector4 velocity{0, 0, 0, 0};
    // The largest angle from the start seen on the way, which tells the short way from the long
    // one.
    float widest = 0;
    // 120 frames of 1/60 make two seconds, more than six smooth times of 0.3.
    for (int frame = 0; frame < 120; ++frame) {
        rotation = QuaternionUtil::SmoothDamp(rotation, farSide, velocity, 0.3f, 1.0f / 60);
        widest = std::max(widest, Math::Angle(Quaternion(), rotation));
        // Smoothing four numbers separately would leave the unit sphere, and the result would no
        // longer be a pure rotation; hence the check in each frame.
        EXPECT_NEAR(glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w)), 1, 1e-4f);
        EXPECT_NEAR(glm::dot(velocity, glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w)), 0, 1e-4f)
            << "the spring's state stays along the sphere";
    }
    ExpectSameTurn(rotation, goal);
    // The short way ends at 40 degrees, with half a degree of room for overshoot. Easing straight
    // to the negated numbers would cover the other 320 degrees and pass through 180.
    EXPECT_LT(widest, 40.5f) << "it never turned the long way";

    const Vector4 before = velocity;
    // The goal differs from the rotation here, so an unchanged result comes from the zero time
    // step and not from having arrived.
    EXPECT_EQ(QuaternionUtil::SmoothDamp(rotation, Quaternion(), velocity, 0.3f, 0), rotation);
    EXPECT_EQ(velocity, before) << "a step of no time changes nothing";
}

TEST_F(FollowersTest, ASpinnerTurnsAboutTheAxesItIsGivenAtTheRateItIsGiven) {
    // After this tilt the object's own up axis lies along world z, so turning about its own axis
    // and about the world's give different results.
    const Quaternion tilted = Math::AngleAxis(90, Math::kRight);
    // What one second makes of the spinner's 45 degrees a second. Multiplied on the right it turns
    // about the object's own axes, on the left about the world's.
    const Quaternion quarter = Math::AngleAxis(45, Math::kUp);
    struct Case {
        Space space;
        bool unscaled;
        float timeScale;
        Quaternion expected;
    };
    for (const Case& spin :
         {Case{Space::Self, false, 1, tilted * quarter}, Case{Space::World, false, 1, quarter * tilted},
          Case{Space::Self, false, 0, tilted}, Case{Space::Self, true, 0, tilted * quarter}}) {
        SCOPED_TRACE(testing::Message() << "unscaled " << spin.unscaled << ", time scale " << spin.timeScale);
        auto& spinner = Spawn<ObjectSpinner>([&](ObjectSpinner& spinner) {
            spinner.SetRotation({0, 45, 0});
            spinner.SetSpace(spin.space);
            spinner.SetUseUnscaledTime(spin.unscaled);
            spinner.Object().SetRotation(tilted);
        });
        StepFrames();  // its first frame comes after the time scale is set
        Time::SetScale(spin.timeScale);
        // Undoes whatever the first frame turned, so that exactly the following second is
        // measured.
        spinner.Object().SetRotation(tilted);
        StepSeconds(1);
        ExpectSameTurn(spinner.Object().Rotation(), spin.expected, 0.5f);
        Time::SetScale(1);
        spinner.Object().Destroy();
    }
}

TEST_F(FollowersTest, FacersKeepTheirAxisAlongWhatTheyAreToldAfterEverythingElseHasMoved) {
    SceneObject& post = SceneObject::Create("Post");
    post.SetRotation(Math::AngleAxis(30, Math::kForward));
    auto& alongPost = Spawn<UpFacer>([&](UpFacer& facer) { facer.space = post; });
    auto& upright = Spawn<UpFacer>();
    upright.space = post;  // too late: it was read when created
    // Both are knocked 70 degrees out of line, so the checks pass only if the next frame turns
    // them back.
    alongPost.Object().SetRotation(Math::AngleAxis(70, Math::kRight));
    upright.Object().SetRotation(Math::AngleAxis(70, Math::kRight));
    StepFrames();
    ExpectNear(alongPost.Object().Up(), post.Up());
    ExpectNear(upright.Object().Up(), Math::kUp);

    // The post is the parent of some and what others face relative to.
    struct Case {
        DirectionFacer::SpaceEnum space;
        bool hasParent;
        bool hasRelative;
        Vector3 expected;
    };
    using enum DirectionFacer::SpaceEnum;
    const Vector3 north{0, 0, 1};
    // Self looks to the parent and custom to relativeTo; the rows that lack the reference they
    // need expect plain north, as the world row does.
    for (const Case& facing :
         {Case{world, true, true, north}, Case{self, true, false, post.TransformDirection(north)},
          Case{self, false, false, north}, Case{custom, false, true, post.TransformDirection(north)},
          Case{custom, true, false, north}}) {
        SCOPED_TRACE(static_cast<int>(facing.space));
        auto& facer = Spawn<DirectionFacer>([&](DirectionFacer& facer) {
            facer.space = facing.space;
            facer.direction = north;
            facer.relativeTo = facing.hasRelative ? Ref<SceneObject>(post) : nullptr;
        });
        if (facing.hasParent) {
            facer.Object().SetParent(post);
        }
        StepFrames();
        ExpectNear(facer.Object().Forward(), facing.expected);
        facer.Object().Destroy();
    }
}

TEST_F(FollowersTest, AnElementOnScreenIsAnchoredWhereTheMainCameraSeesItsTarget) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.SetTag(std::string(Camera::kMainTag));
    Camera& camera = AttachPerspectiveCamera(cameraObject, 50);
    cameraObject.SetPosition({0, 3, -8});
    // Looks from (0,3,-8) straight at the world's origin.
    cameraObject.SetRotation(Math::LookRotation({0, -3, 8}));
    SceneObject& gardener = SceneObject::Create("Gardener");
    gardener.SetPosition({2, 0, 1});

    auto& label = Spawn<OnScreenFollower>([&](OnScreenFollower& label) {
        label.SetTarget(gardener);
        label.worldOffset = {0, 2, 0};
    });
    // Given a size so that the test can tell whether moving the anchors also resized the element.
    label.Object().Rect().SetSizeDelta({120, 40});
    StepFrames();
    // The gardener at (2,0,1) plus the world offset (0,2,0).
    const Vector3 seen = camera.WorldToViewportPoint({2, 2, 1});
    EXPECT_NEAR(label.Object().Rect().AnchorMin().x, seen.x, 1e-5f);
    EXPECT_NEAR(label.Object().Rect().AnchorMin().y, seen.y, 1e-5f);
    // With both anchors in one point the element does not stretch with its parent, and its size is
    // the size delta alone.
    EXPECT_EQ(label.Object().Rect().AnchorMax(), label.Object().Rect().AnchorMin());
    EXPECT_EQ(label.Object().Rect().SizeDelta(), Vector2(120, 40));

    gardener.SetPosition({-2, 0, 4});
    StepFrames();
    const Vector3 moved = camera.WorldToViewportPoint({-2, 2, 4});
    EXPECT_NEAR(label.Object().Rect().AnchorMax().x, moved.x, 1e-5f);
    EXPECT_NEAR(label.Object().Rect().AnchorMax().y, moved.y, 1e-5f);
}

}  // namespace
