/*
 * Places the sample's props on a sunlit patch of ground and checks where they stand and how they
 * move once time is stepped. The first test puts the props into one scene, with a plain capsule as
 * the gardener whom the butterfly and the speech bubble follow. The second looks only at how the
 * chest's gleam recovers from being hidden. Start positions are read before stepping, since
 * movement is judged against them.
 */
#include "content/sample/SampleProps.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/tools/GlowLine.hpp"
#include "kit/tools/GridBasedSpawner.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "kit/tools/OnScreenFollower.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/text/Localization.hpp"
#include "support/PixelTest.hpp"
#include "support/SunlitGroundTest.hpp"

#include <cstdlib>

namespace {

/// A patch of sunlit ground seen from above and in front, as the orchard's camera sees it, with an interface over it.
class SamplePropsTest : public SunlitGroundTest {
protected:
    SamplePropsTest() {
        LookFrom({0, 7, -8}, {0, -6, 9});
        SceneObject::Build("Screen", nullptr, [this](SceneObject& root) {
            Widgets::AttachScreenCanvas(root, CanvasOrder::kHud);
            canvas = root;
        });
    }

    Ref<SceneObject> canvas;
};

TEST_F(SamplePropsTest, ThePropsMoveByTheKitsToolsAndTheTreesStandInTheirRows) {
    // Four trees along x, one layer and two along z make the 8 expected below, between the corners
    // -6, 2 and 6, 8.
    Kit::GridBasedSpawner& rows = SampleProps::AddTreeRows(world, {-6, 0, 2}, {6, 0, 8}, {4, 1, 2});
    SceneObject& wheel = SampleProps::AddWaterWheel(world, {-1.9f, 0, 0.5f}, 60);
    SceneObject& pinwheel = SampleProps::AddPinwheel(world, {1.9f, 0, 0}, {1, 0, 1});
    Kit::GlowLine& chest = SampleProps::AddGleamingChest(world, {0.8f, 0, -2.5f}, -20);
    SceneObject& gardener = SceneObject::Create("Gardener");
    gardener.SetPosition({-0.8f, 0, -2});
    auto& body = gardener.Add<MeshRenderer>();
    // Raised by 0.85, half its height of 1.7, so that the capsule stands on the ground with its
    // feet at the object's position.
    body.mesh = Mesh().Append(MeshShapes::Capsule(0.3f, 1.7f, 10), Theme::kCobalt,
                              Math::Compose({0, 0.85f, 0}, {}, Vector3(1)));
    body.SetSharedMaterial(Material::Lit());
    Kit::ObjectFollower& butterfly = SampleProps::AddButterfly(gardener);
    Kit::OnScreenFollower& bubble = SampleProps::AddSpeechBubble(*canvas, gardener);

    // Nothing has been stepped yet, so the trees must already be there when the call returns.
    ASSERT_EQ(rows.Spawned.size(), 8U) << "planted as it was made";
    for (const Ref<SceneObject>& tree : rows.Spawned) {
        const Vector3 foot = tree->Position();
        EXPECT_TRUE(foot.x > -6 && foot.x < 6 && foot.z > 2 && foot.z < 8);
        EXPECT_EQ(foot.y, 0);
    }

    const SceneObject& pot = *wheel.FindChild("Wheel")->FindChild("Pot");
    const Vector3 potStart = pot.Position();
    StepSeconds(3.2f);
    EXPECT_GT(glm::length(pot.Position() - potStart), 0.5f) << "the wheel carries its pots round";
    // For unit vectors a dot product of 0.9999 allows a tilt of about 0.8 degrees.
    EXPECT_GT(glm::dot(pot.Up(), Math::kUp), 0.9999f) << "and they hang upright";
    // The wind was given as 1, 0, 1, so the head has to look along its reverse.
    EXPECT_GT(glm::dot(pinwheel.FindChild("Head")->Forward(), Math::Normalized(Vector3(-1, 0, -1))), 0.9999f)
        << "the pinwheel faces into the wind";
    EXPECT_LT(glm::length(butterfly.Object().Position() - butterfly.GoalPosition()), 0.1f);
    EXPECT_GT(butterfly.Object().Position().y, 1.5f) << "by the gardener's head";
    // The bubble is placed by its anchors, which are fractions of the canvas, so they can be
    // compared directly with the viewport position of a point 2.1 above the gardener's feet.
    const Vector3 overHead = camera.WorldToViewportPoint(gardener.Position() + Vector3(0, 2.1f, 0));
    EXPECT_NEAR(bubble.Object().Rect().AnchorMin().x, overHead.x, 1e-5f);
    EXPECT_NEAR(bubble.Object().Rect().AnchorMin().y, overHead.y, 1e-5f);
    // A non-zero bound marks a gleam in progress; between gleams it is zero.
    EXPECT_TRUE(StepUntil([&] { return chest.Glowmat->GetVector("_ScreenBound") != Vector4(0); }, 4))
        << "the chest gleams every few seconds";
    EXPECT_EQ(chest.renderers.size(), 1U);

    // Set NARENJ_PROPS to a folder to keep a picture in each language.
    if (const char* folder = std::getenv("NARENJ_PROPS")) {
        StepFrames(18);
        for (const char* language : Localization::kLanguages) {
            Localization::SetLanguage(language);
            // The new language needs a frame to reach the picture before it is captured.
            StepFrames();
            window.Capture().SavePng(std::string(folder) + "/props-" + language + ".png");
        }
    }
}

TEST_F(SamplePropsTest, AChestThatWasHiddenGleamsAgainOnceItShows) {
    Kit::GlowLine& chest = SampleProps::AddGleamingChest(world, {0, 0, -2}, 0);
    const auto gleams = [&] { return chest.Glowmat->GetVector("_ScreenBound") != Vector4(0); };
    StepSeconds(1);
    // Hidden and shown with no frame between, so the chest must restart its round from these two
    // calls alone.
    chest.Object().SetActive(false);
    chest.Object().SetActive(true);
    EXPECT_FALSE(gleams());
    EXPECT_TRUE(StepUntil(gleams, 4)) << "its round began again";
}

}  // namespace
