/*
 * Checks that the displays of a crow's health agree after a hit: the floating bar, the panel with
 * its number, and the size of the body. The fixture sets up the screen canvas and the floating
 * bars before any crow exists, and AddCrow then fits a crow with all three displays. One crow is
 * hurt and watched until its panel hides again, and the other is felled outright to show that its
 * panel stays hidden.
 */
#include "content/sample/SampleHealthBars.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/health/HealthDisplayer.hpp"
#include "kit/health/HealthIndicator.hpp"
#include "kit/health/HealthIndicatorManager.hpp"
#include "kit/health/HealthIndicatorTarget.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "support/PixelTest.hpp"
#include "support/SunlitGroundTest.hpp"
#include "support/TestDamageable.hpp"

#include <cstdlib>

namespace {

using namespace DrelkAssets::DamageableSystem;

/// A crow that takes each hit whole and has nothing below no health.
class Crow final : public TestDamageable {};

/// Crows on sunlit ground, seen as the orchard's camera sees them, under a screen canvas.
class SampleHealthBarsTest : public SunlitGroundTest {
protected:
    SampleHealthBarsTest() {
        LookFrom({0, 5, -7}, {0, -4, 7});
        SceneObject::Build("Screen", nullptr, [this](SceneObject& root) {
            Widgets::AttachScreenCanvas(root, CanvasOrder::kHud);
            bars = SampleHealth::AddFloatingHealthBars(root);
        });
    }

    // Builds the crow in one callback, with its health component added before the displays that
    // show it.
    Crow& AddCrow(Vector3 feet) {
        SceneObject& crow = SceneObject::Build("Crow", &world, [&](SceneObject& crow) {
            crow.SetLocalPosition(feet);
            crow.Add<Crow>();
            SceneObject& body = crow.AddChild("Body");
            auto& look = body.Add<MeshRenderer>();
            look.mesh = Mesh().Append(MeshShapes::Sphere(0.35f, 10), Theme::kNight,
                                      Math::Compose({0, 0.4f, 0}, {}, Vector3(1)));
            look.SetSharedMaterial(Material::Lit());
            SampleHealth::ShowFloatingHealth(crow, 0.95f);
            SampleHealth::AddHealthPanel(crow, 1.9f, cameraObject);
            // The shrinking is put on the body and not on the crow, so the crow's own scale stays
            // as it is.
            SampleHealth::ShrinkWithHealth(body, 0.5f);
        });
        return crow.Get<Crow>();
    }

    Ref<Kit::HealthIndicatorManager> bars;
};

TEST_F(SampleHealthBarsTest, AHitCrowShowsWhatItHasLeftAndAFallenOneShowsNoPanel) {
    Crow& crow = AddCrow({-1, 0, 0});
    Crow& other = AddCrow({1.2f, 0, 1});
    // Gives the floating bars two frames to be handed out to the crows in view.
    StepFrames(2);
    const auto& target = crow.Object().Get<Kit::HealthIndicatorTarget>();
    ASSERT_TRUE(target.indicator) << "each crow in view has a floating bar";
    ASSERT_TRUE(other.Object().Get<Kit::HealthIndicatorTarget>().indicator);
    const auto& panel = *crow.Object().FindInChildren<HealthDisplayer_AutoShowHide>();
    EXPECT_EQ(panel.CurrentAlpha(), 0) << "the panel waits for a hit";
    SceneObject& body = *crow.Object().FindChild("Body");

    crow.Damage(3, false);
    StepSeconds(0.3f);
    const Kit::HealthIndicator& bar = *target.indicator;
    // The crow starts with 10, so a hit of 3 leaves 7 of 10, or 0.7. The front image drops at
    // once, while the delayed one is still full after 0.3 s.
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.7f);
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 1) << "the drained part lingers";
    EXPECT_EQ(panel.CurrentAlpha(), 1);
    EXPECT_EQ(crow.Object().FindInChildren<HealthDisplayer_Number>()->text->text, "7/10");
    // The scale runs from 1 at full health to 0.5 at none: 0.5 + 0.5 * 0.7 = 0.85.
    EXPECT_NEAR(body.LocalScale().x, 0.85f, 1e-5f) << "the crow shrinks as it weakens";

    // By 3.8 s after the hit the delayed image has caught up and the panel has hidden.
    StepSeconds(3.5f);
    EXPECT_EQ(bar.fillImage_delayed->fillAmount, 0.7f);
    EXPECT_EQ(panel.CurrentAlpha(), 0) << "and hides once the hits stop";

    // Twice what the crow has. Health stops at none, so the body ends at exactly half size and no
    // smaller.
    other.Damage(20, false);
    StepSeconds(0.3f);
    EXPECT_EQ(other.Object().FindInChildren<HealthDisplayer_AutoShowHide>()->CurrentAlpha(), 0);
    EXPECT_EQ(other.Object().FindChild("Body")->LocalScale(), Vector3(0.5f));

    // Set NARENJ_HEALTH to a folder to keep a picture of a crow under fire beside a fallen one in each language.
    if (const char* folder = std::getenv("NARENJ_HEALTH")) {
        for (const char* language : Localization::kLanguages) {
            Localization::SetLanguage(language);
            // A fresh hit brings the panel back for each picture, since it had hidden by now.
            crow.Damage(1, false);
            StepSeconds(0.25f);
            window.Capture().SavePng(std::string(folder) + "/health-" + language + ".png");
        }
    }
}

}  // namespace
