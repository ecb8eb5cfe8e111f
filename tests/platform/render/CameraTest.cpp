#include "platform/render/Camera.hpp"
#include "platform/render/CameraShaker.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "support/GameTest.hpp"

namespace {

using CameraTest = GameTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenWhenMovedAndTurned) {
    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 8);
    camera.Object().SetPosition({100, 50, -10});
    camera.Object().SetLocalAngle(90);
    const Vector3 topRight(100 - 8, 50 + 8 * Screen::Aspect(), 0);

    EXPECT_THAT(camera.WorldToViewportPoint(topRight), IsNear(Vector3(1, 1, 10)));
    EXPECT_THAT(Vector3(camera.WorldToClip() * Vector4(topRight, 1)), IsNear(Vector3(1, 1, 10)));
    EXPECT_THAT(camera.ScreenToWorldPoint({Screen::Size(), 10}), IsNear(topRight));
    EXPECT_THAT(camera.ScreenPointToRay(Screen::Size()).PointAt(10), IsNear(topRight));
}

TEST_F(CameraTest, ARenderTextureOfNoSizeStillGivesAView) {
    Camera& camera = AttachCamera(SceneObject::Create("Camera"), 2);
    camera.targetTexture = Assets::Create<RenderTexture>("Unlaid", 0, 0);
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
        root.Add<EarlyBird>();
        AttachMainCamera(root.AddChild("Camera"), 5);
    });
    EXPECT_TRUE(root.Get<EarlyBird>().seen);
    root.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AShakeEndsWhereOthersHavePutTheCamera) {
    auto& shaker = Spawn<CameraShaker>();
    SceneObject& object = shaker.Object();
    shaker.ShakeOnce(7.5f, 3, 0.15f, 0.15f);
    shaker.ShakeOnce(6, 2, 0, 0.2f);
    StepSeconds(0.12f);
    EXPECT_THAT(object.Position(), testing::Not(IsNear(Vector3())));

    object.SetPosition(object.Position() + Math::kRight);
    StepSeconds(0.25f);
    EXPECT_THAT(object.Position(), IsNear(Math::kRight));
    EXPECT_THAT(object.Up(), IsNear(Math::kUp));
}

}  // namespace
