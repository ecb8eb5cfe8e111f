/*
 * Flies a pooled UI object between two viewport points and checks its path, scale, callbacks and
 * reuse. Linear curves over one second make progress equal to elapsed scaled time, so positions
 * can be worked out by hand.
 */
#include "framework/flying/FlyingCanvasObject.hpp"
#include "platform/scene/Templates.hpp"
#include "support/UiTest.hpp"

using DrelkAssets::FlyingCanvasObject::FlyingCanvasObject;

namespace {

class FlyingCanvasObjectTest : public UiTest {
protected:
    // Defines the template and starts a flight from it. Both the one-off callback and the
    // template's listener append to calls, which reveals their order.
    FlyingCanvasObject& Fly() {
        auto& flyerTemplate = DefineTemplate<FlyingCanvasObject>("Flyer", [this](SceneObject& root) {
            auto& flyer = root.Add<FlyingCanvasObject>();
            flyer.duration = 1;
            flyer.flyCurve = AnimationCurve::Linear(0, 0, 1, 1);
            flyer.scaleCurve = AnimationCurve::Linear(0, 1, 1, 3);
            flyer.onTargetReached.AddStatic([this] { calls += "list "; });
        });
        return flyerTemplate.CreateViewportToViewport<FlyingCanvasObject>({0.1f, 0.1f, 0}, {0.9f, 0.1f, 0},
                                                                          [this] { calls += "callback "; });
    }

    std::string calls;
};

}  // namespace

TEST_F(FlyingCanvasObjectTest, ItBendsThroughTheMiddleWaitsOutAPauseAndReturnsToItsPool) {
    // The flight looks up its canvas by this tag, so it has to be set before the first Fly.
    canvas->Object().SetTag("UICanvas");
    FlyingCanvasObject& flyer = Fly();
    StepFrames(30);
    Time::SetScale(0);
    StepSeconds(2);
    // Halfway, the scale is 1 + 0.5 * (3 - 1) = 2. A straight path would be at height 0.1, so 0.3
    // shows the bend, and two seconds at time scale 0 have moved nothing.
    EXPECT_LT(glm::distance(flyer.Object().Rect().AnchorMin(), Vector2(0.5f, 0.3f)), 0.001f);
    EXPECT_NEAR(flyer.Object().LocalScale().x, 2, 0.001f);

    Time::SetScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, "callback list ");
    // The finished flyer comes back from the pool as the same object, so its progress must have
    // been reset.
    EXPECT_EQ(&Fly(), &flyer);
    EXPECT_EQ(flyer.Progress(), 0);

    flyer.Object().SetActive(false);
    StepSeconds(2);
    EXPECT_EQ(calls, "callback list ") << "a flight that is cut short calls nobody";
}

TEST_F(FlyingCanvasObjectTest, ItNeedsTheTaggedCanvas) {
    EXPECT_THROW(Fly(), std::runtime_error);
}
