/*
 * Checks how cameras map points between the world, the viewport, the screen and clip space, for
 * both orthographic and perspective views. Most tests place a camera, convert a point one way, and
 * compare it with the way back or with plain geometry. The remaining ones cover finding the main
 * camera, drawing to a texture without a size, and shaking.
 */
#include "platform/render/Camera.hpp"
#include "platform/render/CameraShaker.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "support/GameTest.hpp"

namespace {

using CameraTest = GameTest;

// Works for vectors of any size that glm can measure; both sides must have the same type.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenWhenMovedAndTurned) {
    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 8);
    camera.Object().SetPosition({100, 50, -10});
    camera.Object().SetLocalAngle(90);
    // Turned by 90 degrees, the camera's right is world +y and its up is world -x. The half height
    // of 8 therefore goes along -x and the half width, 8 times the aspect, along +y.
    const Vector3 topRight(100 - 8, 50 + 8 * Screen::Aspect(), 0);

    EXPECT_THAT(camera.WorldToViewportPoint(topRight), IsNear(Vector3(1, 1, 10)));
    // An orthographic clip z is the plain distance in front, here 10, not a value scaled between
    // the planes.
    EXPECT_THAT(Vector3(camera.WorldToClip() * Vector4(topRight, 1)), IsNear(Vector3(1, 1, 10)));
    EXPECT_THAT(camera.ScreenToWorldPoint({Screen::Size(), 10}), IsNear(topRight));
    EXPECT_THAT(camera.ScreenPointToRay(Screen::Size()).PointAt(10), IsNear(topRight));
}

/// A camera in perspective, up and to the side of the origin, looking down at it.
Camera& LookDownAtTheOrigin() {
    Camera& camera = AttachPerspectiveCamera(SceneObject::Create("Camera"), 50);
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 40;
    camera.Object().SetPosition({3, 6, -8});
    // The vector from the camera to the origin is its negated position, so the position has to be
    // set first.
    camera.Object().SetRotation(Math::LookRotation(-camera.Object().Position()));
    return camera;
}

TEST_F(CameraTest, APerspectiveViewTakesPointsToTheScreenAndBackAtTheirDepth) {
    const Camera& camera = LookDownAtTheOrigin();
    for (const Vector3& point : {Vector3(0, 0, 0), Vector3(-4, 1, 3), Vector3(2.5f, -1, -2), Vector3(0, 5.5f, -7)}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        // Depth is measured along the view direction, not straight to the point. For (0, 5.5, -7)
        // it is about 1.92, while the point is about 3.2 away.
        EXPECT_NEAR(onScreen.z, glm::dot(point - camera.Object().Position(), camera.Object().Forward()), 1e-4f);
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point));
        // The clip space agrees with the viewport once divided by w, which is the depth.
        const Vector4 clip = camera.WorldToClip() * Vector4(point, 1);
        EXPECT_NEAR(clip.w, onScreen.z, 1e-4f);
        // Clip coordinates run from -1 to 1 after the division, and the viewport from 0 to 1,
        // hence the half and the shift.
        EXPECT_THAT(Vector2(clip) / clip.w * 0.5f + 0.5f, IsNear(Vector2(camera.WorldToViewportPoint(point))));
    }
    // The origin is straight ahead, and nearer points spread further from the middle of the view.
    EXPECT_THAT(Vector2(camera.WorldToViewportPoint({0, 0, 0})), IsNear(Vector2(0.5f)));
    const Vector3 right = camera.Object().Right();
    // The same one-unit step to the right, taken at half the distance, shows about twice as far
    // from the middle.
    const float near = camera.WorldToViewportPoint(camera.Object().Position() * 0.5f + right).x;
    const float far = camera.WorldToViewportPoint(right).x;
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0.5f);
}

TEST_F(CameraTest, APerspectiveViewClipsAtItsNearAndFarPlanes) {
    const Camera& camera = LookDownAtTheOrigin();
    const Vector3 eye = camera.Object().Position();
    const Vector3 forward = camera.Object().Forward();
    // The division by w puts the near plane at -1 and the far plane at 1. In between the depth is
    // not linear, so the test asks just for its order.
    const auto depthOf = [&](float distance) {
        const Vector4 clip = camera.WorldToClip() * Vector4(eye + forward * distance, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depthOf(0.5f), -1, 1e-4f);
    EXPECT_NEAR(depthOf(40), 1, 1e-4f);
    EXPECT_LT(depthOf(0.4f), -1);
    EXPECT_GT(depthOf(41), 1);
    EXPECT_LT(depthOf(10), depthOf(11));
    // The depth that lit meshes are tested by is the same.
    EXPECT_EQ(camera.WorldToDepthClip(), camera.WorldToClip());
}

TEST_F(CameraTest, ARayThroughTheViewStartsOnTheNearPlaneAndPassesThroughThePoint) {
    const Camera& camera = LookDownAtTheOrigin();
    const Vector3 eye = camera.Object().Position();
    const Ray centre = camera.ViewportPointToRay({0.5f, 0.5f});
    EXPECT_THAT(centre.direction, IsNear(camera.Object().Forward()));
    EXPECT_THAT(centre.origin, IsNear(eye + camera.Object().Forward() * 0.5f));
    EXPECT_THAT(camera.ScreenPointToRay(camera.PixelSize() * 0.5f).direction, IsNear(centre.direction));
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        const Ray ray = camera.ViewportPointToRay(corner);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // A corner ray starts further than 0.5 from the eye, but its depth along the view is 0.5,
        // as the near plane is flat.
        EXPECT_NEAR(glm::dot(ray.origin - eye, camera.Object().Forward()), 0.5f, 1e-4f);
        // Every point along it shows at the corner.
        for (const float distance : {0.0f, 3.0f, 30.0f}) {
            EXPECT_THAT(Vector2(camera.WorldToViewportPoint(ray.PointAt(distance))), IsNear(corner));
        }
    }
    // The view is as tall as its field of view, and as wide as the screen's shape makes it.
    const Vector3 top = camera.ViewportPointToRay({0.5f, 1}).direction;
    const Vector3 bottom = camera.ViewportPointToRay({0.5f, 0}).direction;
    EXPECT_NEAR(Math::Angle(top, bottom), 50, 1e-2f);
    // The size at distance 2 is twice ViewSize, so ViewSize is the view's extent one unit ahead.
    EXPECT_THAT(camera.ViewSizeAt(2), IsNear(camera.ViewSize() * 2.0f));
    EXPECT_NEAR(camera.ViewSize().x / camera.ViewSize().y, camera.Aspect(), 1e-5f);
}

TEST_F(CameraTest, AnOrthographicViewKeepsItsDepthForLitMeshesOnly) {
    Camera& camera = AttachCamera(SceneObject::Create("Camera"), 4);
    camera.nearClipPlane = 1;
    camera.farClipPlane = 21;
    const Vector3 ahead(1, 2, 1);  // Eleven units in front.
    EXPECT_NEAR((camera.WorldToClip() * Vector4(ahead, 1)).z, 11, 1e-5f);
    // Halfway between the planes at 1 and 21, so the depth is 0 in the range from -1 to 1, while
    // the ordinary clip matrix keeps the 11.
    EXPECT_NEAR((camera.WorldToDepthClip() * Vector4(ahead, 1)).z, 0, 1e-5f);
    EXPECT_THAT(Vector2(camera.WorldToDepthClip() * Vector4(ahead, 1)),
                IsNear(Vector2(camera.WorldToClip() * Vector4(ahead, 1))));
}

TEST_F(CameraTest, ARenderTextureOfNoSizeStillGivesAView) {
    Camera& camera = AttachCamera(SceneObject::Create("Camera"), 2);
    camera.targetTexture = Assets::Create<RenderTexture>("Unlaid", 0, 0);
    // A size of zero counts as one pixel each way. That avoids a division by zero and gives an
    // aspect of 1, so the corner lies at (2, 2).
    EXPECT_EQ(camera.PixelSize(), Vector2(1, 1));
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), IsNear(Vector3(2, 2, 0)));

    // Asking again for no size is no change, and uploads nothing anew.
    const std::uint32_t version = camera.targetTexture->Version();
    camera.targetTexture->Resize(0, -4);
    EXPECT_EQ(camera.targetTexture->Version(), version);
}

TEST_F(CameraTest, TheMainCameraIsFoundBeforeItsOwnCreatedStep) {
    struct EarlyBird : Component {
        Ref<Camera> seen;
        void HandleCreated() override { seen = Camera::Main(); }
    };
    SceneObject& root = SceneObject::Build("Root", nullptr, [](SceneObject& root) {
        // Added ahead of the camera, so its created step runs before the camera's and would find
        // nothing if the camera announced itself there.
        root.Add<EarlyBird>();
        AttachMainCamera(root.AddChild("Camera"), 5);
    });
    EXPECT_TRUE(root.Get<EarlyBird>().seen);
    root.SetActive(false);
    // An inactive camera stops being the main one at once, without a step.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AShakeEndsWhereOthersHavePutTheCamera) {
    auto& shaker = Spawn<CameraShaker>();
    SceneObject& object = shaker.Object();
    shaker.ShakeOnce(7.5f, 3, 0.15f, 0.15f);
    // Two shakes overlap, so their offsets have to add up and be taken out separately.
    shaker.ShakeOnce(6, 2, 0, 0.2f);
    StepSeconds(0.12f);
    EXPECT_THAT(object.Position(), testing::Not(IsNear(Vector3())));

    // Moved in the middle of the shaking, relative to the shaken position. The shaker must remove
    // its own offset at the end; putting back a remembered start would lose this unit.
    object.SetPosition(object.Position() + Math::kRight);
    // At 0.37 s in all, both shakes have run out, the longer one after 0.15 + 0.15 = 0.3.
    StepSeconds(0.25f);
    EXPECT_THAT(object.Position(), IsNear(Math::kRight));
    EXPECT_THAT(object.Up(), IsNear(Math::kUp));
}

}  // namespace
