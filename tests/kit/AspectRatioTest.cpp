/*
 * Checks how the camera's size and the canvas's match follow the shape of the screen, both when
 * the adapters start and when the screen changes later. The screen is sized first, then SetUpScene
 * spawns both adapters and steps a frame, after which their results can be read. The pointers it
 * stores belong to the current run and are replaced by the next call.
 */
#include "kit/screen/AspectRatioCameraSizeManager.hpp"
#include "kit/screen/AspectRatioCanvasScalerManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

/// A camera and a canvas with their adapters at their defaults: a landscape design of 16:9 that may widen to 4:3.
class AspectRatioTest : public GameTest {
protected:
    static constexpr float kSize = 5;

    // The screen's size is shared by the whole program, so it is put back for the tests that
    // follow.
    ~AspectRatioTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void SetUpScene() {
        cameraSizer = &Spawn<AspectRatioCameraSizeManager>([](AspectRatioCameraSizeManager& sizer) {
            AttachCamera(sizer.Object(), kSize);
            sizer.backgroundScaler = SceneObject::Build("Background", &sizer.Object(), [](SceneObject&) {});
        });
        canvasScaler = &Spawn<AspectRatioCanvasScalerManager>(
            [](AspectRatioCanvasScalerManager& adapter) { adapter.Object().Add<Canvas>(CanvasMode::Overlay, 0); });
        StepFrames();
    }

    // 0 fits the canvas to the screen's width, 1 to its height.
    float Match() const { return canvasScaler->scaler->scaler.matchWidthOrHeight; }

    AspectRatioCameraSizeManager* cameraSizer = nullptr;
    AspectRatioCanvasScalerManager* canvasScaler = nullptr;
};

TEST_F(AspectRatioTest, ANarrowerScreenWidensTheCameraAndLeansTheCanvasTowardsItsWidth) {
    struct Case {
        int width;
        int height;
        float cameraScale;
        float match;
    };
    // The camera grows by the design's ratio over the screen's, and never below 1. The match runs
    // from 0 at 4:3 to 1 at 16:9 and is held within that range. For 1500x1000 the ratio is 1.5, so
    // the scale is 1.778 / 1.5 = 1.185 and the match (1.5 - 1.333) / (1.778 - 1.333) = 0.375.
    for (const Case& screen :
         {Case{1920, 1080, 1, 1}, Case{1024, 768, 4.0f / 3.0f, 0}, Case{1500, 1000, 16.0f / 13.5f, 0.375f},
          Case{2400, 1080, 1, 1}, Case{1000, 1000, 16.0f / 9.0f, 0}}) {
        Screen::SetSize(screen.width, screen.height);
        SetUpScene();
        EXPECT_NEAR(cameraSizer->Scale(), screen.cameraScale, 1e-5f) << screen.width << "x" << screen.height;
        EXPECT_NEAR(cameraSizer->camera->orthographicSize, kSize * screen.cameraScale, 1e-4f);
        EXPECT_NEAR(cameraSizer->backgroundScaler->LocalScale().y, screen.cameraScale, 1e-5f);
        EXPECT_NEAR(Match(), screen.match, 1e-5f) << screen.width << "x" << screen.height;
        EXPECT_EQ(canvasScaler->scaler->scaler.match, CanvasScaler::Match::WidthOrHeight);
        // Ends this run, so that the next screen meets freshly built adapters.
        Restart();
    }
}

TEST_F(AspectRatioTest, ATurnOfTheScreenIsPickedUpOnTheNextFrame) {
    Screen::SetSize(1920, 1080);
    SetUpScene();
    Screen::SetSize(1080, 1920);
    StepFrames();
    // Upright, the ratio is 0.5625, so the camera grows 1.778 / 0.5625 = 3.16 times.
    EXPECT_NEAR(cameraSizer->Scale(), (16.0f / 9.0f) / (1080.0f / 1920.0f), 1e-4f);
    EXPECT_EQ(Match(), 0);
    EXPECT_EQ(cameraSizer->lastKnownAspectRatio, 1080.0f / 1920.0f);

    // Something else that sizes the camera or sets the canvas's match is left alone while the screen keeps its shape.
    cameraSizer->camera->orthographicSize = 2;
    canvasScaler->scaler->scaler.matchWidthOrHeight = 0.5f;
    StepFrames();
    EXPECT_EQ(cameraSizer->camera->orthographicSize, 2);
    EXPECT_EQ(Match(), 0.5f);
}

}  // namespace
