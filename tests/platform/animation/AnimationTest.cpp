/*
 * Checks the animation layer on a two-object puppet: clips and their events, the player, the state
 * machine, cut-out tracks, timelines and tweens. Most tests move one child, the arm, along x and
 * infer from its position which source is in control and what it counts from. Events append words
 * to a shared list, so order and repetition can be compared. StepSeconds lets time pass, while
 * runtime->Step advances by one long step where a test needs several events to fall within it.
 */
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/animation/Director.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;

class AnimationTest : public GameTest {
protected:
    // Rest lies at 10 rather than 0, so a track that counts from rest gives a different number
    // from one that counts from zero, and a return to rest can be told from a reset.
    AnimationTest() { arm.SetLocalPosition({10, 0, 0}); }

    // Moves the arm by a distance relative to rest at constant speed: with distance 4 over one
    // second, it stands at 12 after half a second.
    static Clip Slide(std::string name, float distance, float seconds = 1) {
        return Clip(std::move(name)).On("Arm").MoveByX(Keys::Ramp(0, distance, seconds, Ease::Linear));
    }

    Action Note(std::string what) {
        // Captures the word by value, as the action runs long after this call has returned.
        return [this, what] { heard.push_back(what); };
    }

    float ArmX() const { return arm.LocalPosition().x; }

    // Must stay above arm: members are initialised in order of declaration, and arm is created
    // from root.
    SceneObject& root = SceneObject::Create("Puppet");
    SceneObject& arm = root.AddChild("Arm");
    std::vector<std::string> heard;
};

TEST(EaseTest, EveryEaseArrivesWithoutAJump) {
    using enum Ease;
    for (const Ease ease : {Smooth, Linear, In, Out, InStrong, OutStrong, InBack, OutBack, OutBounce, OutElastic}) {
        for (int step = 0; step < 1000; ++step) {
            // Compares neighbouring points a thousandth apart. A linear ease changes by 0.001
            // there, so 0.02 leaves room for steep curves but not for a break between two pieces
            // of one.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << int(ease);
        }
    }
}

TEST_F(AnimationTest, ALoopRaisesEachEventOnceALapHoweverLongTheFrames) {
    Animate(root, Clip().At(0, root, Note("start")).At(0.05f, root, Note("middle")).Lasting(0.1f).Loop());
    // One step of 0.22 s spans two laps of 0.1 s and a bit: events fall at 0, 0.05, 0.1, 0.15 and
    // 0.2. The next step ends at 0.26 and adds the one at 0.25.
    runtime->Step(0.22f);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "start", "middle", "start"));
    runtime->Step(0.04f);
    EXPECT_EQ(heard.size(), 6u);
}

// All three events fall within a single step. Switching the object off at 0.1 s ends the play, yet
// the other event of that moment still comes, while the one at 0.15 s does not.
TEST_F(AnimationTest, AnEventThatEndsThePlayCancelsOnlyLaterEvents) {
    Animate(root, Slide("Slide", 4)
                      .At(0.1f, root, &SceneObject::SetActive, false)
                      .At(0.1f, root, Note("same moment"))
                      .At(0.15f, root, Note("later")));
    runtime->Step(0.2f);
    EXPECT_THAT(heard, ElementsAre("same moment"));
    EXPECT_EQ(ArmX(), 10) << "a clip that is cut short goes back to rest";
}

TEST_F(AnimationTest, AMissingChildIsReportedAndTheEventsStillCome) {
    // The puppet has no child called Leg, so this track has nothing to move. The clip must still
    // run its length and raise its end event.
    Animate(root, Clip("Wave").On("Leg").Scale(Keys::Pulse(1, 2, 0.1f)).AtEnd(root, Note("end")));
    StepSeconds(0.2f);
    ExpectFailure("Leg");
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(AnimationTest, RelativeTracksCountFromRestAndDoNotDriftWhenRestarted) {
    auto& player = root.Add<ClipPlayer>(Slide("Slide", 4));
    player.Play();
    StepSeconds(0.5f);
    // A second Play halfway through changes nothing: the arm is at 12, not back at 10.
    player.Play();
    EXPECT_NEAR(ArmX(), 12, 0.1f) << "playing the same clip lets it go on";
    player.Restart();
    StepSeconds(1.1f);
    // Restarted from 12, the arm still ends at 10 + 4 = 14. Taking the current position as the new
    // rest would give 16.
    EXPECT_EQ(ArmX(), 14);
    EXPECT_FALSE(player.IsPlaying());

    arm.SetLocalPosition({50, 0, 0});
    StepFrames();
    EXPECT_EQ(ArmX(), 50) << "a finished clip lets go";
    player.Sample(0.25f);
    // After the clip has let go, the position set from outside becomes the new rest: 50 + 4 * 0.25
    // = 51.
    EXPECT_EQ(ArmX(), 51);
}

// The root has a child, so its fade goes into a CanvasGroup and its own image colour stays opaque.
// The arm has no children and takes the alpha in its colour.
TEST_F(AnimationTest, AlphaFadesAPanelWithItsChildrenAndALeafByItsColour) {
    auto& panel = root.Add<Image>();
    auto& leaf = arm.Add<Image>();
    root.Rect();
    arm.Rect();
    root.Add<ClipPlayer>(Clip().Alpha({{0, 0.25f}}).On(leaf).Alpha({{0, 0.5f}})).Sample(0);
    EXPECT_EQ(root.Get<CanvasGroup>().alpha, 0.25f);
    EXPECT_EQ(panel.color.a, 1);
    EXPECT_EQ(leaf.color.a, 0.5f);
}

TEST_F(AnimationTest, ATriggerPlaysItsStateOnceAndTheNextStateUndoesIt) {
    auto& animator = root.Add<Animator>();
    animator.Add(Clip("Idle"));
    animator.Add(Slide("Hit", 4).AtEnd(root, Note("end"))).OnTrigger().Then("Idle");

    animator.SetTrigger("Hit");
    StepSeconds(0.5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.03f);
    StepSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THAT(heard, ElementsAre("end"));
    // Idle has no track for the arm, so entering it must put the arm back at rest instead of
    // leaving it at 14.
    EXPECT_EQ(ArmX(), 10);

    // No state or trigger has this name, and the failure must be reported under it.
    animator.SetTrigger("Hti");
    animator.Play("Hti");
    ExpectFailure("Hti");
}

// Both flags are set, and Work wins over Doze because it was added first, although its flag was
// set last. The arm then holds the end of Work at 14; Doze would have taken it to 6.
TEST_F(AnimationTest, AFlagHoldsItsStateAndLeavingItBlends) {
    auto& animator = root.Add<Animator>();
    animator.Add(Clip("Idle")).FadeIn(1);
    animator.Add(Slide("Work", 4, 0.1f)).While("Working");
    animator.Add(Slide("Doze", -4)).While("Tired");

    animator.SetBool("Tired", true);
    animator.SetBool("Working", true);
    StepSeconds(1);
    EXPECT_EQ(ArmX(), 14);
    animator.SetBool("Tired", false);
    animator.SetBool("Working", false);
    StepSeconds(0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    // Idle fades in over one second, so halfway through the arm is midway between 14 and 10.
    EXPECT_NEAR(ArmX(), 12, 0.2f);
    StepSeconds(0.6f);
    EXPECT_EQ(ArmX(), 10);
}

// The animator runs on unscaled time, so Hide plays to its end and switches the object off even
// with the time scale at 0.
TEST_F(AnimationTest, AScreenHidesWhilePausedAndComesBackAfresh) {
    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    animator.Add(Clip("Shown"));
    animator.Add(Slide("Hide", 4, 0.2f).AtEnd(root, &SceneObject::SetActive, false)).OnTrigger();
    Time::SetScale(0);

    animator.SetTrigger("Hide");
    StepSeconds(0.3f);
    ASSERT_FALSE(root.IsActiveSelf());

    // Set while the object is off, this trigger must be forgotten. Otherwise Hide would play as
    // soon as the object came back.
    animator.SetTrigger("Hide");
    root.SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_EQ(ArmX(), 10);
}

// Each case starts where no condition holds or is left by a cut, then makes one change and expects
// the matching state within two frames.
TEST_F(AnimationTest, WaysInFoundShutAreTriedAgainOnceAnythingTheyHangOnChanges) {
    struct Case {
        const char* change;
        // Runs before the three settling frames, so its effect is already in place when the change
        // comes.
        std::function<void(Animator&)> before;
        std::function<void(Animator&)> make;
        std::string_view expected;
    };
    const auto nothing = [](Animator&) {};
    const Case cases[] = {
        {"a flag", nothing, [](Animator& animator) { animator.SetBool("Working", true); }, "Work"},
        {"a number", nothing, [](Animator& animator) { animator.SetFloat("Speed", 2); }, "Run"},
        {"a new state", nothing, [](Animator& animator) { animator.Add(Clip("Wave")).When(If::Below("Speed", 1)); },
         "Wave"},
        {"a cut to another state", [](Animator& animator) { animator.SetBool("Working", true); },
         [](Animator& animator) { animator.Play("Idle"); }, "Work"},
        {"switching off and on, which forgets the parameters", nothing,
         [](Animator& animator) {
             animator.Object().SetActive(false);
             animator.Object().SetActive(true);
         },
         "Halt"},
    };
    for (const Case& test : cases) {
        auto& animator = SceneObject::Create(test.change).Add<Animator>();
        animator.Add(Clip("Idle"));
        animator.Add(Clip("Work")).While("Working");
        animator.Add(Clip("Run")).When(If::Above("Speed", 1));
        animator.Add(Clip("Halt")).When(If::Equal("Speed", 0));
        // At 0.5 the number satisfies neither Run, above 1, nor Halt, equal to 0. Switching off
        // and on returns it to 0, which opens Halt.
        animator.SetFloat("Speed", 0.5f);
        test.before(animator);
        StepFrames(3);
        test.make(animator);
        StepFrames(2);
        EXPECT_EQ(animator.CurrentState(), test.expected) << test.change;
    }
}

// Point finishes after 0.1 s but keeps holding 10 + 5 = 15 over the loop below. Its normalized
// time goes on counting past 1.
TEST_F(AnimationTest, AHigherLayerHoldsItsPoseOverALoopBelow) {
    auto& animator = root.Add<Animator>();
    animator.Add(Slide("Sway", 1).Loop());
    animator.Add(Slide("Point", 5, 0.1f), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(ArmX(), 15);
    EXPECT_GT(animator.NormalizedTime(1), 1);
}

TEST_F(AnimationTest, WhatAnUpperLayerLetsGoOfGoesBackToTheLayerBelowNotToRest) {
    const auto hold = [](std::string name, float x) {
        // Sets an absolute position with equal start and end values, so the arm stands still for
        // as long as the clip is in control.
        return Clip(std::move(name)).On("Arm").PositionX(Keys::Ramp(x, x, 0.2f));
    };
    // The arm rests at 10, the lower layer holds it at 13 and the upper one at 19.
    const auto expectHandedBack = [this] {
        // Looks at the arm after each of twelve frames, since a fall back to 10 for a single frame
        // would be missed by checking the end alone.
        for (int frame = 0; frame < 12; ++frame) {
            StepFrames();
            ASSERT_GE(ArmX(), 13) << "frame " << frame;
        }
        EXPECT_FLOAT_EQ(ArmX(), 13);
    };

    struct Case {
        const char* name;
        bool lowerLoops;
        float fade;
    };
    for (const auto& [name, lowerLoops, fade] :
         {Case{"cut, over a loop", true, 0}, Case{"faded, over a held pose", false, 0.1f}}) {
        SCOPED_TRACE(name);
        auto& animator = root.Add<Animator>();
        animator.Add(lowerLoops ? hold("Low", 13).Loop() : hold("Low", 13));
        animator.Add(Clip("Free"), 1).FadeIn(fade);
        animator.Add(hold("High", 19).Loop(), 1).While("Up");
        animator.SetBool("Up", true);
        StepSeconds(0.5f);
        EXPECT_EQ(ArmX(), 19);
        animator.SetBool("Up", false);
        expectHandedBack();
        // Removes this case's animator before the next one is added to the same root, so the two
        // cannot both move the arm.
        animator.Destroy();
        StepFrames();
    }

    SCOPED_TRACE("cut-out tracks");
    auto& owl = root.Add<CutoutCharacter>();
    owl.Add(hold("low", 13).Loop()).Add(hold("high", 19).Loop()).Add(Clip("blink").Lasting(1));
    owl.SetAnimation(0, "low", true);
    owl.SetAnimation(1, "high", true);
    StepSeconds(0.5f);
    EXPECT_EQ(ArmX(), 19);
    // Blink does not move the arm, so it takes over track 1 while leaving the arm to track 0.
    owl.SetAnimation(1, "blink", false);
    expectHandedBack();
}

TEST_F(AnimationTest, ATimelinePlaysItsPartsInTurnAndTheNextGoesOnFromThere) {
    const auto step = [](float from, float to) { return Clip().MoveByX(Keys::Ramp(from, to, 1, Ease::Linear)); };
    auto& director = root.Add<Director>();
    director.Finished.Add(root, Note("finished"));

    // The later part is inserted first, to show that times decide and not the order of calls. At
    // 1.5 s the arm waits in the gap at 12; the second part then takes it from 14 to 16.
    director.Play(Timeline().On(arm).Insert(2, step(4, 6)).Insert(0, step(0, 2).AtEnd(root, Note("first"))));
    StepSeconds(1.5f);
    EXPECT_EQ(ArmX(), 12);
    StepSeconds(1.6f);
    EXPECT_EQ(ArmX(), 16);
    EXPECT_THAT(heard, ElementsAre("first", "finished"));

    director.Play(Timeline().On("Arm").Append(step(0, 1)));
    StepSeconds(1.1f);
    // The new timeline counts from where the last one left the arm, 16 + 1, not from the original
    // 10.
    EXPECT_EQ(ArmX(), 17);
}

TEST_F(AnimationTest, AQueuedAnimationWaitsForTheEndOfTheLap) {
    auto& owl = root.Add<CutoutCharacter>();
    owl.Add(Slide("idle", 1)).Add(Slide("fly", 2));

    // Starts halfway through a one-second lap at double speed, so the lap ends after 0.5 / 2 =
    // 0.25 s. That lies between the two looks at 0.2 s and 0.3 s.
    owl.SetAnimation(0, "idle", true, 0.5f, 2);
    owl.AddAnimation(0, "fly", true);
    StepSeconds(0.2f);
    EXPECT_EQ(owl.CurrentAnimation(), "idle");
    StepSeconds(0.1f);
    EXPECT_EQ(owl.CurrentAnimation(), "fly");
    // The double speed belonged to idle and must not carry over to the queued animation.
    EXPECT_EQ(owl.TimeScale(), 1);
}

TEST_F(AnimationTest, ATweenWaitsReplacesItsRivalAndEndsWithItsObject) {
    Tween::Move(arm, {99, 0}, 0.1f).OnFinished(root, Note("replaced"));
    // Replaces the first move at once, even though its own start is delayed: at 0.2 s the arm is
    // still at 10, when the first would already have reached 99. The replaced tween raises no
    // finish.
    Tween::Move(arm, {20, 0}, 0.5f).Delay(0.25f).OnFinished(root, Note("arrived"));
    StepSeconds(0.2f);
    EXPECT_EQ(ArmX(), 10);
    StepSeconds(0.6f);
    EXPECT_EQ(ArmX(), 20);

    Tween::Scale(arm, 2, 0.1f).OnFinished(root, Note("destroyed"));
    // Destroying the target ends its tween without calling the finish action, so the list still
    // holds one word.
    arm.Destroy();
    StepSeconds(0.2f);
    EXPECT_THAT(heard, ElementsAre("arrived"));
}

TEST_F(AnimationTest, AFlatMoveTakesOverOnlyTheTwoAxesOfADeepOne) {
    Tween::Move3D(arm, {10, 4, -6}, 1).With(Ease::Linear);
    StepSeconds(0.5f);
    // Takes x and y from a move that is halfway through. The z axis stays with the first tween and
    // goes on to -6.
    Tween::Move(arm, {0, 0}, 0.25f);
    StepSeconds(1);
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 0, -6));
}

}  // namespace
