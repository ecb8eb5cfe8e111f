/*
 * Checks timed changes of position, rotation and scale, called splashes, which a Splasher runs in
 * game time. StartSplash ties a lerper to an object, gives the splash an index and takes the first
 * step at once; later frames pass the lerper a growing t, and the frame after t reaches 1 ends the
 * splash. The object lists the indexes of its splashes and the splasher keeps the freed ones for
 * reuse, so many checks look at these two lists. Where the order of callbacks matters, they write
 * themselves into a shared story.
 */
#include "kit/splash/SplashLerpers.hpp"
#include "kit/splash/SplashObject.hpp"
#include "kit/splash/Splasher.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>

namespace {

using namespace TamskAssets::Splash;
using testing::ElementsAre;

// A quarter is exact in binary, so four steps add up to exactly 1 and times and positions can be
// compared for equality.
constexpr float kStep = 0.25f;

/// Writes down each splash that ends on it.
class Mover final : public SplashObject {
public:
    // May stay null, in which case the mover just counts its ends.
    std::vector<std::string>* story = nullptr;
    int ends = 0;

    void OnSplashEnds() override {
        ++ends;
        if (story) {
            story->push_back("object ends");
        }
    }
};

/// A position lerper that tells of its own start and end.
class TellingLerper final : public SplashPositionLerper_Vector3 {
public:
    TellingLerper(std::vector<std::string>& story, float duration, Ref<SceneObject> target)
        : SplashPositionLerper_Vector3({0, 0, 0}, {4, 0, 0}, duration, target), story_(story) {}

    void OnSplashStart() override { story_.push_back("lerper starts"); }
    void OnSplashEnd() override { story_.push_back("lerper ends"); }

private:
    std::vector<std::string>& story_;
};

class SplashTest : public GameTest {
protected:
    // The splasher is a member initialiser and so is already spawned when this first frame runs.
    SplashTest() { runtime->Step(kStep); }

    /// A frame of a quarter of a second.
    void Step(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step(kStep);
        }
    }

    // Covers 4 units along x, so a one-second slide moves 1 unit a step. The target is separate
    // from the object the splash is started on and may be left out.
    std::shared_ptr<SplashPositionLerper_Vector3> Slide(float duration, Ref<SceneObject> target = nullptr) {
        return std::make_shared<SplashPositionLerper_Vector3>(Vector3(0), Vector3(4, 0, 0), duration, target);
    }

    Splasher& splasher = Spawn<Splasher>();
    std::vector<std::string> story;
};

TEST_F(SplashTest, StepsFromTheStartToTheEndInGameTimeAndThenTellsOfTheEnd) {
    auto& mover = Spawn<Mover>([&](Mover& mover) { mover.story = &story; });
    auto lerper = std::make_shared<TellingLerper>(story, 1.0f, mover.Object());
    lerper->SetSplashStartEvent([&](ISplashLerper&, ISplashObject& object) {
        story.push_back(fmt::format("start event, {} listed", object.SplashIndexes().size()));
    });
    lerper->SetSplashLoopEvent([&](float t) { story.push_back(fmt::format("t {}", t)); });
    lerper->SetSplashEndEvent([&](ISplashLerper&, ISplashObject& object) {
        story.push_back(fmt::format("end event, {} listed", object.SplashIndexes().size()));
    });

    EXPECT_EQ(splasher.StartSplash(lerper, mover), 0);
    EXPECT_EQ(mover.splasher.Get(), &splasher);
    // StartSplash has already given t 0, so these four steps bring 0.25, 0.5, 0.75 and 1. Reaching
    // 1 does not yet end the splash.
    Step(4);
    EXPECT_EQ(mover.Object().Position(), Vector3(4, 0, 0));
    EXPECT_THAT(story,
                ElementsAre("start event, 1 listed", "lerper starts", "t 0", "t 0.25", "t 0.5", "t 0.75", "t 1"));
    story.clear();
    // The end takes a frame of its own. The index is still listed while the end event runs and is
    // gone from the object's list once the step is over.
    Step();
    EXPECT_THAT(story, ElementsAre("end event, 1 listed", "object ends", "lerper ends"));
    EXPECT_THAT(mover.splsahIndexes, testing::IsEmpty());
    EXPECT_THAT(splasher.splashPool, testing::IsEmpty());
    EXPECT_THAT(splasher.removedSplashIndexes, ElementsAre(0));
}

TEST_F(SplashTest, ASplashOfNoTimeTakesItsEndAtTheFirstStepAndIsOverOnTheNext) {
    auto& mover = Spawn<Mover>();
    auto lerper = Slide(0, mover.Object());
    std::vector<float> steps;
    lerper->SetSplashLoopEvent([&](float t) { steps.push_back(t); });
    splasher.StartSplash(lerper, mover);
    // With no duration t is 1 from the start, so the end position is reached inside StartSplash,
    // before a frame has passed.
    EXPECT_EQ(mover.Object().Position(), Vector3(4, 0, 0));
    Step();
    EXPECT_THAT(steps, ElementsAre(1.0f));
    EXPECT_EQ(mover.ends, 1);
}

TEST_F(SplashTest, HandsOutTheIndexesOfEndedSplashesAgainBeforeNewOnes) {
    auto& mover = Spawn<Mover>();
    // The middle slide has no duration, so the next step ends it and frees index 1 while 0 and 2
    // run on.
    EXPECT_THAT(splasher.StartSplash({Slide(1), Slide(0), Slide(1)}, mover), ElementsAre(0, 1, 2));
    Step();
    EXPECT_THAT(mover.splsahIndexes, ElementsAre(0, 2));
    // The freed 1 is used up first; with none left over, the next start goes on after 2.
    EXPECT_EQ(splasher.StartSplash(Slide(1), mover), 1);
    EXPECT_EQ(splasher.StartSplash(Slide(1), mover), 3);
}

TEST_F(SplashTest, AnObjectStopsItsOwnSplashesWithoutTheirEndsAndNoOneElses) {
    auto& mover = Spawn<Mover>();
    auto& other = Spawn<Mover>();
    const auto slide = Slide(1, mover.Object());
    const int sliding = splasher.StartSplash(slide, mover);
    const int growing = splasher.StartSplash(Slide(1), mover);
    const int others = splasher.StartSplash(Slide(1, other.Object()), other);

    splasher.StopSplash(sliding, other);  // not its own
    mover.StopSplash(others);             // not its own
    Step();
    // The slide went on to x 1, so the stop sent through the other object had no effect. That
    // other object's own end, counted below, shows the same for the second stop.
    EXPECT_EQ(slide->CurrentValue, Vector3(1, 0, 0));

    mover.StopSplash(sliding);
    Step();
    EXPECT_EQ(mover.Object().Position(), Vector3(1, 0, 0)) << "stopped where it was";
    EXPECT_THAT(mover.splsahIndexes, ElementsAre(growing));
    mover.StopAllSplashes();
    EXPECT_THAT(mover.splsahIndexes, testing::IsEmpty());
    // Enough for the other object's slide, which needs four steps to reach t 1 and a fifth to end.
    // The stopped slides must not report an end meanwhile.
    Step(4);
    EXPECT_EQ(mover.ends, 0);
    EXPECT_EQ(other.ends, 1);
    // Stopped and ended splashes alike give their index back, in the order in which they finished.
    EXPECT_THAT(splasher.removedSplashIndexes, ElementsAre(sliding, growing, others));
}

TEST_F(SplashTest, ASplashThatStopsAllOfItsObjectsSplashesStopsItselfToo) {
    auto& mover = Spawn<Mover>();
    const auto stopper = Slide(1, mover.Object());
    stopper->SetSplashLoopEvent([&](float t) {
        // The call with t 0 comes from StartSplash itself. Waiting for a later t makes the stop
        // happen in the middle of the splasher's own step, with one splash of the object before
        // this one and one after it.
        if (t > 0) {
            mover.StopAllSplashes();
        }
    });
    splasher.StartSplash({Slide(1), stopper, Slide(1)}, mover);
    Step(6);
    // The value stays at that of the first step, t 0.25 of 4 units, so no further step reached the
    // stopped splash.
    EXPECT_EQ(stopper->CurrentValue, Vector3(1, 0, 0));
    EXPECT_EQ(mover.ends, 0);
    EXPECT_THAT(splasher.splashPool, testing::IsEmpty());
    EXPECT_THAT(splasher.removedSplashIndexes, ElementsAre(0, 1, 2));
}

TEST_F(SplashTest, ADisabledObjectStopsItsSplashesAndStartsAfreshWhenEnabled) {
    auto& mover = Spawn<Mover>();
    splasher.StartSplash(Slide(1, mover.Object()), mover);
    // Disabling frees the splashes at once, but the mover's list is cleared when it is enabled
    // again. Until then it can name indexes that are no longer its own.
    mover.SetEnabled(false);
    EXPECT_THAT(mover.splsahIndexes, ElementsAre(0)) << "still listed";
    EXPECT_THAT(splasher.splashPool, testing::IsEmpty());
    Step(5);
    EXPECT_EQ(mover.Object().Position(), Vector3(0));
    mover.SetEnabled(true);
    EXPECT_THAT(mover.splsahIndexes, testing::IsEmpty());
}

TEST_F(SplashTest, AnObjectGoneAfterItWasDisabledLeavesTheSplashThatReusedItsIndexRunning) {
    auto& first = Spawn<Mover>();
    auto& second = Spawn<Mover>();
    splasher.StartSplash(Slide(1), first);
    first.Object().SetActive(false);
    EXPECT_EQ(splasher.StartSplash(Slide(1, second.Object()), second), 0) << "the freed index again";

    // The first mover still lists index 0, which now belongs to the second. Stopping by index
    // alone here would end the wrong object's slide.
    first.Object().DestroyImmediately();
    Step(5);
    EXPECT_EQ(second.Object().Position(), Vector3(4, 0, 0));
    EXPECT_EQ(second.ends, 1);
}

TEST_F(SplashTest, AnObjectThatNeverSplashedHasNothingToStop) {
    auto& mover = Spawn<Mover>();
    // Index 0 was never handed out. None of these calls may add it to the freed indexes, which
    // have to stay empty.
    mover.StopSplash(0);
    mover.StopAllSplashes();
    mover.SetEnabled(false);
    mover.Object().DestroyImmediately();
    EXPECT_THAT(splasher.removedSplashIndexes, testing::IsEmpty());
}

TEST_F(SplashTest, EachLerperPosesItsTargetHalfWayAtAHalf) {
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& from = SceneObject::Create("From");
    SceneObject& to = SceneObject::Create("To");
    from.SetPosition({0, 2, 0});
    from.SetLocalScale(1);
    from.SetRotation(Math::AngleAxis(10, Math::kUp));
    to.SetPosition({4, 2, 0});
    to.SetLocalScale(3);
    to.SetRotation(Math::AngleAxis(90, Math::kUp));
    const Quaternion turned = Math::AngleAxis(90, Math::kUp);

    // The position, rotation and scale are the whole pose expected at t 0.5, so a lerper that also
    // changed another part of the target would fail.
    struct Case {
        std::string name;
        std::shared_ptr<ISplashLerper> lerper;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Halfway values are plain means: x 0 and 4 give 2, turns of 10 and 90 degrees give 50, and
    // scales of 1 and 3 give 2.
    const std::vector<Case> cases{
        {"position",
         std::make_shared<SplashPositionLerper_Vector3>(Vector3(0), Vector3(2, 0, 6), 1, target),
         {1, 0, 3},
         {},
         Vector3(1)},
        {"position between transforms",
         std::make_shared<SplashPositionLerper_Transform>(from, to, 1, target),
         {2, 2, 0},
         {},
         Vector3(1)},
        {"Euler angles",
         std::make_shared<SplashRotationLerper_Vector3>(Vector3(0), Vector3(0, 90, 0), 1, target),
         {},
         Math::AngleAxis(45, Math::kUp),
         Vector3(1)},
        // The same turn written the other way: the blend goes the short way all the same.
        {"rotation",
         std::make_shared<SplashRotationLerper_Quaternioin>(Quaternion(), -turned, 1, target),
         {},
         Math::AngleAxis(45, Math::kUp),
         Vector3(1)},
        {"rotation between transforms",
         std::make_shared<SplashRotationLerper_Transform>(from, to, 1, target),
         {},
         Math::AngleAxis(50, Math::kUp),
         Vector3(1)},
        {"scale",
         std::make_shared<SplashScaleLerper_Vector3>(Vector3(1), Vector3(3, 5, 1), 1, target),
         {},
         {},
         {2, 3, 1}},
        {"scale between transforms",
         std::make_shared<SplashScaleLerper_Transform>(from, to, 1, target),
         {},
         {},
         Vector3(2)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one target, so its pose is reset first, or the result of the last case
        // would show up in the next.
        target.SetPosition({});
        target.SetRotation({});
        target.SetLocalScale(1);
        // The lerper is called directly, with no splasher and no passing time involved.
        test.lerper->OnSplashLoop(0.5f);
        EXPECT_NEAR(glm::length(target.Position() - test.position), 0, 1e-5f);
        EXPECT_NEAR(Math::Angle(target.Rotation(), test.rotation), 0, 1e-3f);
        EXPECT_NEAR(glm::length(target.LocalScale() - test.scale), 0, 1e-5f);
        EXPECT_EQ(test.lerper->Duratrion(), 1);
    }
}

TEST_F(SplashTest, ALerperWithNoTargetStillWorksOutItsValueEachStep) {
    auto& mover = Spawn<Mover>();
    const auto slide = Slide(1);
    splasher.StartSplash(slide, mover);
    Step(2);
    // Two steps make t 0.5, half of the 4 units. The mover the splash was started on stays put,
    // since a lerper poses its target and not that object.
    EXPECT_EQ(slide->CurrentValue, Vector3(2, 0, 0));
    EXPECT_EQ(mover.Object().Position(), Vector3(0));
}

TEST_F(SplashTest, FollowsTransformsThatMoveOnTheWay) {
    auto& mover = Spawn<Mover>();
    SceneObject& from = SceneObject::Create("From");
    SceneObject& to = SceneObject::Create("To");
    to.SetPosition({4, 0, 0});
    splasher.StartSplash(std::make_shared<SplashPositionLerper_Transform>(from, to, 1, mover.Object()), mover);
    Step(2);
    // The goal moves at t 0.5. The lerper has to read both transforms anew at each step; with
    // positions copied at the start it would finish at (4, 0, 0).
    to.SetPosition({0, 0, 8});
    Step(2);
    EXPECT_EQ(mover.Object().Position(), Vector3(0, 0, 8));
}

}  // namespace
