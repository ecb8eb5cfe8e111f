/*
 * Puts targets with health in front of a camera and checks the bars that a manager hangs over
 * them. A target announces itself when it is switched on or off, the manager lists it if it has
 * health, and on each frame the manager gives a bar to those in view and takes it back from the
 * others. Bars come from a pool under the manager, so one that returns must carry nothing over
 * from its last use. Health is a plain field with no event, which is why the tests step a frame
 * after changing it.
 */
#include "kit/health/HealthIndicator.hpp"
#include "kit/health/HealthIndicatorManager.hpp"
#include "kit/health/HealthIndicatorTarget.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

/// Whole figures, as a game that counts hit points keeps them.
class Hitpoints final : public Component, public IHealthProvider {
public:
    // Whole numbers on purpose: dividing 7 by 10 as integers gives 0, so a bar that forgot to
    // convert would stand empty.
    int health = 10;
    int maxHealth = 10;

    int MaxHealth() const override { return maxHealth; }
    int Health() const override { return health; }
};

class HealthIndicatorsTest : public GameTest {
protected:
    HealthIndicatorsTest() {
        SceneObject& cameraObject = SceneObject::Create("Camera");
        camera = &AttachMainCamera(cameraObject, 5);
        // Ten units back along z, which leaves the targets at z 0 in front of the camera and one
        // at z -20 behind it.
        cameraObject.SetPosition({0, 0, -10});
        auto& barTemplate = DefineTemplate<HealthIndicator>("Health bar", [](SceneObject& root) {
            auto& bar = root.Add<HealthIndicator>();
            bar.fillImage = root.AddChild("Fill").Add<Image>();
            bar.fillImage_delayed = root.AddChild("Delayed").Add<Image>();
            bar.decreaseIndicator = root.AddChild("Marker");
            // Both anchors share x 0 and span the full height, so the marker is an upright line
            // that can be moved by changing x alone.
            bar.decreaseIndicator->Rect().SetAnchors({0, 0}, {0, 1});
            // A drain thus waits 0.4 seconds and then runs for 0.2; the steps in the tests below
            // are measured against these two.
            bar.delay = 0.4f;
            bar.duration = 0.2f;
        });
        // The template is handed over while the manager is being built, before a frame can ask it
        // for a bar.
        manager = &Spawn<HealthIndicatorManager>(
            [&](HealthIndicatorManager& manager) { manager.healthIndicatorTemplate = barTemplate; });
    }

    // The bar belongs one unit above the position given here. The crow is moved there before a
    // frame is stepped, so the first frame already judges it at its proper place.
    HealthIndicatorTarget& AddCrow(Vector3 position, int health) {
        SceneObject& crow = SceneObject::Build("Crow", nullptr, [&](SceneObject& root) {
            root.Add<Hitpoints>().health = health;
            root.Add<HealthIndicatorTarget>().worldPosOffset = {0, 1, 0};
        });
        crow.SetPosition(position);
        return crow.Get<HealthIndicatorTarget>();
    }

    Camera* camera = nullptr;
    HealthIndicatorManager* manager = nullptr;
};

TEST_F(HealthIndicatorsTest, ATargetInViewGetsABarOverItFilledToItsShareAndLosesItOutOfView) {
    HealthIndicatorTarget& crow = AddCrow({1, 0, 0}, 7);
    HealthIndicatorTarget& behind = AddCrow({0, 0, -20}, 10);
    HealthIndicatorTarget& aside = AddCrow({40, 0, 0}, 10);
    StepFrames();

    ASSERT_EQ(manager->targets.size(), 3u) << "each listed once, though both its start and its enabling announce it";
    ASSERT_TRUE(crow.indicator);
    EXPECT_FALSE(behind.indicator) << "behind the camera";
    EXPECT_FALSE(aside.indicator) << "beside the view";
    HealthIndicator& bar = *crow.indicator;
    EXPECT_EQ(bar.Object().Parent(), &manager->Object());
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.7f) << "seven of ten is a share, not a whole number";
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 0.7f);
    // The crow stands at x 1 and its offset adds 1 to y. With both anchors on the same viewport
    // point, the bar is pinned there and does not stretch.
    const Vector3 seen = camera->WorldToViewportPoint({1, 1, 0});
    EXPECT_EQ(bar.MyRectTransform->AnchorMin(), Vector2(seen.x, seen.y));
    EXPECT_EQ(bar.MyRectTransform->AnchorMax(), Vector2(seen.x, seen.y));

    // Hurt while out of view, it comes back with a fresh bar that shows its health as it is, with nothing to drain.
    crow.Object().SetPosition({40, 0, 0});
    StepFrames();
    EXPECT_FALSE(crow.indicator);
    // The reference can still be read because a pooled bar is switched off, not destroyed.
    EXPECT_FALSE(bar.Active()) << "given back to its pool";
    crow.Object().Get<Hitpoints>().health = 3;
    crow.Object().SetPosition({-1, 0, 0});
    StepFrames();
    ASSERT_TRUE(crow.indicator);
    EXPECT_FLOAT_EQ(crow.indicator->fillImage->fillAmount, 0.3f);
    // The pool may hand out the very bar that last stood at 0.7, so the second fill has to be set
    // along with the first or it would drain from the old level.
    EXPECT_FLOAT_EQ(crow.indicator->fillImage_delayed->fillAmount, 0.3f);
    EXPECT_FALSE(crow.indicator->DelayedFillRoutine.IsRunning());
}

TEST_F(HealthIndicatorsTest, ATargetExactlyOnAnEdgeOfTheViewIsOutOfIt) {
    const Vector3 offset{0, 1, 0};
    for (const Vector2& edge : {Vector2(0, 0.5f), Vector2(1, 0.5f), Vector2(0.5f, 0), Vector2(0.5f, 1)}) {
        // The camera stands at z -10, so a depth of 10 puts the point on the plane z 0.
        const Vector3 point = camera->ViewportToWorldPoint({edge.x, edge.y, 10});
        HealthIndicatorTarget& crow = AddCrow(point - offset, 10);
        const Vector3 seen = camera->WorldToViewportPoint(crow.Object().Position() + offset);
        // Compared exactly, since a point a rounding error inside the view would test something
        // else than the edge.
        ASSERT_EQ(Vector2(seen.x, seen.y), edge) << "the crow must stand on the edge itself";
        StepFrames();
        EXPECT_FALSE(crow.indicator) << "at " << edge.x << ", " << edge.y;
        crow.Object().Destroy();
    }
}

TEST_F(HealthIndicatorsTest, ALossDrainsTheSecondBarAfterARealPauseAndAHealRaisesBothAtOnce) {
    HealthIndicatorTarget& crow = AddCrow({0, 0, 0}, 10);
    Hitpoints& hitpoints = crow.Object().Get<Hitpoints>();
    StepFrames();
    HealthIndicator& bar = *crow.indicator;

    hitpoints.health = 6;
    StepFrames();
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 1);
    EXPECT_FLOAT_EQ(bar.decreaseIndicator->Rect().AnchorMin().x, 0.6f) << "the marker stands at the new level";
    EXPECT_FLOAT_EQ(bar.decreaseIndicator->Rect().AnchorMax().x, 0.6f);
    EXPECT_EQ(bar.decreaseIndicator->Rect().AnchorMax().y, 1) << "and keeps its height";

    // A second hit during the pause starts the drain again from the level that the first one left.
    Time::SetScale(0.5f);
    // At half speed these are still real seconds. The second hit comes 0.3 into the first pause
    // and starts a new one of 0.4.
    StepSeconds(0.3f);
    hitpoints.health = 4;
    StepFrames();
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 0.6f);
    // More than 0.65 seconds after the first hit, yet 0.35 after the second, so the drain must
    // still be waiting.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 0.6f) << "the pause is in real seconds, whatever the scale";
    // 0.45 real seconds after the second hit the pause is over. Counted in game time it would be
    // about half that, and the bar would still stand at 0.6.
    StepSeconds(0.1f);
    EXPECT_LT(bar.fillImage_delayed->fillAmount, 0.6f);
    Time::SetScale(1);
    StepSeconds(2);
    EXPECT_EQ(bar.fillImage_delayed->fillAmount, 0.4f) << "it lands on the main bar";
    EXPECT_FALSE(bar.DelayedFillRoutine.IsRunning());

    hitpoints.health = 9;
    StepFrames();
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(bar.fillImage_delayed->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(bar.decreaseIndicator->Rect().AnchorMin().x, 0.4f) << "a heal leaves the marker alone";
}

TEST_F(HealthIndicatorsTest, AManagerSwitchedOffAndOnAgainGivesEachTargetABarOfItsOwn) {
    HealthIndicatorTarget& crow = AddCrow({0, 0, 0}, 10);
    HealthIndicatorTarget& other = AddCrow({1, 0, 0}, 10);
    // Starts out of view and so holds no bar while the manager is switched off. Once it moves in,
    // it draws from the same pool that the other two bars went back to.
    HealthIndicatorTarget& late = AddCrow({40, 0, 0}, 10);
    StepFrames();

    // Its bars go back to their pool along with it, as a hidden screen takes its children with it.
    manager->Object().SetActive(false);
    StepFrames();
    manager->Object().SetActive(true);
    crow.Object().Get<Hitpoints>().health = 6;
    late.Object().SetPosition({-1, 0, 0});
    StepFrames();

    ASSERT_TRUE(crow.indicator && other.indicator && late.indicator);
    EXPECT_TRUE(crow.indicator->Active() && other.indicator->Active() && late.indicator->Active());
    // Had a crow kept its reference to a returned bar, the pool could lend that bar to another
    // crow as well, and two targets would share it.
    EXPECT_NE(crow.indicator, other.indicator);
    EXPECT_NE(crow.indicator, late.indicator);
    EXPECT_NE(other.indicator, late.indicator);
    EXPECT_FLOAT_EQ(crow.indicator->fillImage->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(crow.indicator->fillImage_delayed->fillAmount, 0.6f) << "a fresh bar, with nothing to drain";
}

TEST_F(HealthIndicatorsTest, ATargetSwitchedOffOrGoneGivesItsBarBackAndTheManagerStopsListeningWhenDestroyed) {
    HealthIndicatorTarget& crow = AddCrow({0, 0, 0}, 10);
    HealthIndicatorTarget& other = AddCrow({1, 0, 0}, 5);
    StepFrames();
    // Kept apart from the target, whose own reference is cleared when it gives the bar back.
    Ref<HealthIndicator> bar = crow.indicator;
    ASSERT_TRUE(bar);

    crow.SetEnabled(false);
    // No frame lies between the switch and this check, so the bar is given back within the call
    // itself.
    EXPECT_FALSE(crow.indicator);
    EXPECT_FALSE(bar->Active());
    ASSERT_EQ(manager->targets.size(), 1u);
    crow.SetEnabled(true);
    StepFrames();
    EXPECT_EQ(manager->targets.size(), 2u);
    EXPECT_TRUE(crow.indicator);

    other.Object().Destroy();
    StepFrames();
    EXPECT_EQ(manager->targets.size(), 1u);

    // A target without health to show is never listed.
    SceneObject& post =
        SceneObject::Build("Post", nullptr, [](SceneObject& root) { root.Add<HealthIndicatorTarget>(); });
    StepFrames();
    EXPECT_EQ(manager->targets.size(), 1u);
    EXPECT_FALSE(post.Get<HealthIndicatorTarget>().indicator);

    manager->Object().Destroy();
    StepFrames();
    // The event is static and outlives the manager, so a handler left on it would reach into a
    // destroyed object.
    EXPECT_FALSE(HealthIndicatorManager::TargetStateChanged.HasHandlers());
    // Announces a change with nobody listening, which must simply pass.
    crow.SetEnabled(false);
}

}  // namespace
