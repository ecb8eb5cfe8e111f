/*
 * Checks the dashed line that links two objects: hidden while they are too close, otherwise
 * stretched to the far one with its texture repeated to suit the distance. A template supplies the
 * holder and renderer, and the line follows a moved end on the next frames.
 */
#include "framework/tutorial/TutorialDash.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"

using DrelkAssets::Tutorial::TutorialDash;

using TutorialDashTest = GameTest;

TEST_F(TutorialDashTest, ItSpansItsPointsOnlyWhileTheyAreFarEnoughApart) {
    auto& dashTemplate = DefineTemplate<TutorialDash>("Dash", [](SceneObject& root) {
        auto& dash = root.Add<TutorialDash>();
        dash.dashHolder = root.AddChild("Holder");
        dash.dashHolder->SetLocalPosition({0, 0.5f, 0});
        dash.dashRenderer = dash.dashHolder->AddChild("Line").Add<MeshRenderer>();
        dash.scale = 0.5f;
        dash.minDistance = 1;
        dash.maxDistance = 10;
    });
    SceneObject& finish = SceneObject::Create("Finish");
    TutorialDash& dash = dashTemplate.Create(SceneObject::Create("Start"), finish);
    // Both ends start at the same place, so their distance of 0 is under the minimum of 1.
    EXPECT_FALSE(dash.dashHolder->IsActiveSelf());

    finish.SetPosition({4, 0, 0});
    StepFrames();
    EXPECT_TRUE(dash.dashHolder->IsActiveSelf());
    EXPECT_LT(glm::distance(dash.dashHolder->TransformPoint({0, 0, 0.5f}), Vector3(4, 0.5f, 0)), 0.001f);
    // Four units at a scale of 0.5 make 4 / 0.5 = 8 repeats, with the sign reversed.
    EXPECT_EQ(dash.dashRenderer->overrides.TextureTiling(), Vector2(1, -8));
}
