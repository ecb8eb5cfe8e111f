/*
 * Puts health displays under a dummy damageable, hurts and heals it, and reads what the displays
 * then show. No test hands a display its damageable, so each one has to find the dummy above it in
 * the tree. Changes reach the displays through the dummy's events: a plain health change moves
 * bars, numbers and scales, while a hit wakes the display that fades. Timed displays are moved on
 * by stepping frames or seconds, so a value read straight after a call shows what happens with no
 * frame in between.
 */
#include "kit/damage/IDamageable.hpp"
#include "kit/health/HealthDisplayer.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::DamageableSystem;

/// A damageable of the plainest kind: a hit takes its damage off, and health never goes below nothing.
class Dummy final : public Component, public IDamageable {
public:
    float health = 10;
    float maxHealth = 10;

    Event<IDamageable&>& HealthChanged() override { return healthChanged_; }
    Event<IDamageable&, float, bool>& Damaged() override { return damaged_; }
    Event<IDamageable&>& Died() override { return died_; }
    SceneObject& GetSceneObject() const override { return Object(); }
    float Health() const override { return health; }
    float MaxHealth() const override { return maxHealth; }

    // Health is lowered before the first event, so a handler of any of the three already reads the
    // new value. That is how a listener to the hit can tell a killing blow from one that was
    // survived.
    void Damage(float damage, bool isCritical) override {
        health = std::max(0.0f, health - damage);
        healthChanged_.Raise(*this);
        damaged_.Raise(*this, damage, isCritical);
        // The floor above gives exactly zero, so a plain comparison is enough. A further hit at
        // zero raises the death again.
        if (health == 0) {
            died_.Raise(*this);
        }
    }
    // Takes any value, below zero or above the maximum, and raises the health change alone. A
    // display that waits for hits hears nothing of it.
    void SetHealth(float value) {
        health = value;
        healthChanged_.Raise(*this);
    }

private:
    Event<IDamageable&> healthChanged_;
    Event<IDamageable&, float, bool> damaged_;
    Event<IDamageable&> died_;
};

using HealthDisplayersTest = GameTest;

/// A dummy with a display of type `T` on a child, as a bar hangs over a crow.
template <class T>
T& AddDisplay(const std::function<void(T&)>& configure) {
    // The display is configured inside the build, so its fields are set by the time it is enabled.
    // The object between root and display lets a test hide the display through its parent while
    // the dummy stays active.
    SceneObject& root = SceneObject::Build("Dummy", nullptr, [&](SceneObject& root) {
        root.Add<Dummy>();
        configure(root.AddChild("Bar").AddChild("Display").Add<T>());
    });
    return *root.FindInChildren<T>();
}

// Relies on the dummy sitting on the topmost object, where the builder above puts it.
Dummy& DummyOf(HealthDisplayer& display) {
    return display.Object().Root().Get<Dummy>();
}

TEST_F(HealthDisplayersTest, ABarFollowsTheDamageableAboveItUnclampedAndLetsGoWhenDestroyed) {
    auto& bar =
        AddDisplay<HealthDisplayer_Bar>([](HealthDisplayer_Bar& bar) { bar.fillImage = bar.Object().Add<Image>(); });
    Dummy& dummy = DummyOf(bar);
    EXPECT_EQ(bar.damageable.Get(), &dummy);
    EXPECT_EQ(bar.fillImage->fillAmount, 1);

    dummy.Damage(2.5f, false);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(bar.Health(), 7.5f);
    // 15 of 10 gives 1.5: the bar passes the share on without capping it.
    dummy.SetHealth(15);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 1.5f);

    // Switched off through a loss, it shows the health as it is once it is back.
    bar.Object().SetActive(false);
    dummy.SetHealth(4);
    bar.Object().SetActive(true);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.4f);

    bar.Object().Destroy();
    // The frame lets the destruction run its course. This bar was the dummy's sole listener, so
    // one handler left over would be its own.
    StepFrames();
    EXPECT_FALSE(dummy.HealthChanged().HasHandlers());
}

TEST_F(HealthDisplayersTest, NumbersRoundHalvesToEvenAndScalersStayWithinTheirTwoScales) {
    auto& number = AddDisplay<HealthDisplayer_Number>(
        [](HealthDisplayer_Number& number) { number.text = number.Object().Add<Text>(); });
    auto& scaler = AddDisplay<HealthDisplayer_Scaler>([](HealthDisplayer_Scaler& scaler) {
        scaler.target = scaler.Object();
        scaler.minScale = {0.2f, 0.5f, 1};
        scaler.maxScale = {1.2f, 1.5f, 1};
    });
    // The scale runs from the least to the greatest by the share of health: 2.5 of 10 is 0.25, so
    // x is 0.2 + 0.25 * 1 = 0.45 and y is 0.5 + 0.25 * 1 = 0.75. Below nothing and above the
    // maximum the scale stops at its ends, while the text still shows the raw figure. 2.5 and 3.5
    // round to 2 and 4, which tells rounding to even from rounding up.
    const struct {
        float health;
        std::string text;
        Vector3 scale;
    } cases[] = {
        {2.5f, "2/10", {0.45f, 0.75f, 1}}, {3.5f, "4/10", {0.55f, 0.85f, 1}}, {0, "0/10", {0.2f, 0.5f, 1}},
        {-5, "-5/10", {0.2f, 0.5f, 1}},    {10, "10/10", {1.2f, 1.5f, 1}},    {14, "14/10", {1.2f, 1.5f, 1}},
    };
    for (const auto& hit : cases) {
        DummyOf(number).SetHealth(hit.health);
        DummyOf(scaler).SetHealth(hit.health);
        EXPECT_EQ(number.text->text, hit.text) << "at " << hit.health;
        EXPECT_NEAR(glm::length(scaler.Object().LocalScale() - hit.scale), 0, 1e-5f) << "at " << hit.health;
    }

    // Placeholder 0 is the health and 1 the maximum, and a changed format shows from the next
    // health change on.
    number.stringToFormat = "{1} : {0}";
    DummyOf(number).SetHealth(7);
    EXPECT_EQ(number.text->text, "10 : 7");
}

TEST_F(HealthDisplayersTest, ADelayedBarRisesAtOnceButFallsOnlyAfterTheHitsPause) {
    auto& bar = AddDisplay<HealthDisplayer_DelayedBar>(
        [](HealthDisplayer_DelayedBar& bar) { bar.fillImage = bar.Object().Add<Image>(); });
    Dummy& dummy = DummyOf(bar);
    dummy.SetHealth(5);
    StepSeconds(0.3f);
    dummy.Damage(1, false);
    // Now 0.7 seconds after the first loss but 0.4 after the second. The bar has begun to fall at
    // 0.6 seconds after the second, so without a restart it would have moved by now.
    StepSeconds(0.4f);
    EXPECT_EQ(bar.fillImage->fillAmount, 1) << "each hit starts the pause again";
    StepSeconds(0.2f);
    const float easing = bar.fillImage->fillAmount;
    EXPECT_LT(easing, 1);
    EXPECT_GT(easing, 0.4f);
    StepSeconds(2);
    EXPECT_EQ(bar.fillImage->fillAmount, 0.4f) << "it lands on the share and never passes it";
    EXPECT_FALSE(bar.fillRoutine.IsRunning());

    dummy.SetHealth(8);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.8f);

    // Healed while it eases down, it shows the new health and goes no lower.
    dummy.Damage(4, false);
    StepSeconds(0.55f);
    ASSERT_LT(bar.fillImage->fillAmount, 0.8f);
    ASSERT_GT(bar.fillImage->fillAmount, 0.4f);
    dummy.SetHealth(7);
    // A second is long enough for a fall left running to drag the bar on towards 0.4.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.7f);

    // Hidden away, it has no routine to run, and it simply shows the fall.
    bar.Object().Parent()->SetActive(false);
    dummy.Damage(5, false);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.2f);
}

TEST_F(HealthDisplayersTest, AnAutoShowingDisplayFadesInOnAHitItSurvivesHoldsAndFadesOut) {
    auto& display = AddDisplay<HealthDisplayer_AutoShowHide>([](HealthDisplayer_AutoShowHide& display) {
        display.canvasGroup = display.Object().Add<CanvasGroup>();
        display.alphaRange = {0.1f, 0.9f};
        display.fadeInDuration = 0.2f;
        display.idleDuration = 1;
        display.fadeOutDuration = 0.4f;
    });
    Dummy& dummy = DummyOf(display);
    EXPECT_FLOAT_EQ(display.CurrentAlpha(), 0.1f) << "hidden when enabled";
    StepFrames();

    dummy.Damage(1, false);
    EXPECT_GT(display.CurrentAlpha(), 0.1f) << "the fade begins in the frame of the hit";
    // Counted from the hit, the fade in ends at 0.2 seconds, the hold at 1.2 and the fade out at
    // 1.6. The three steps stop at 0.25, 1.15 and 1.45, inside the hold twice and then inside the
    // fade out.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(display.CurrentAlpha(), 0.9f);
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(display.CurrentAlpha(), 0.9f) << "held";
    StepSeconds(0.3f);
    const float fading = display.CurrentAlpha();
    EXPECT_LT(fading, 0.9f);
    EXPECT_GT(fading, 0.1f);

    // A hit while it fades brings it back from where it is.
    dummy.Damage(1, false);
    StepFrames();
    EXPECT_GT(display.CurrentAlpha(), fading);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(display.CurrentAlpha(), 0.1f);
    EXPECT_FALSE(display.showRoutine.IsSet()) << "it forgets its routine once done";

    dummy.Damage(20, false);
    StepFrames();
    EXPECT_FLOAT_EQ(display.CurrentAlpha(), 0.1f) << "a killing hit shows nothing";

    // Hidden away with its object, a hit has nothing to show: no routine could run there.
    dummy.SetHealth(10);
    display.Object().Parent()->SetActive(false);
    dummy.Damage(1, false);
    EXPECT_FALSE(display.showRoutine.IsSet());
}

TEST_F(HealthDisplayersTest, AnAutoShowingDisplayWithNoFadesShowsAndHidesAtOnceEvenWithTimeStopped) {
    auto& display = AddDisplay<HealthDisplayer_AutoShowHide>([](HealthDisplayer_AutoShowHide& display) {
        display.canvasGroup = display.Object().Add<CanvasGroup>();
        display.fadeInDuration = 0;
        display.idleDuration = 0;
        display.fadeOutDuration = 0;
    });
    // With time stopped, a fade that waited for time to pass would never reach its end, so a fade
    // of no length has to set its final alpha directly.
    Time::SetScale(0);
    StepFrames();
    DummyOf(display).Damage(1, false);
    EXPECT_EQ(display.CurrentAlpha(), display.MaxAlpha());
    Time::SetScale(1);
    StepSeconds(0.1f);
    EXPECT_EQ(display.CurrentAlpha(), display.MinAlpha());
    EXPECT_FALSE(display.showRoutine.IsSet());
}

}  // namespace
