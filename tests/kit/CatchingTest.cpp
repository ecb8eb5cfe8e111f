/*
 * Checks how catchers and catchables find, hold and release each other, by calling CatchableEnter
 * and CatchableExit directly and stepping time by hand. AddHunter and AddHen subscribe to the
 * events of both sides and write them into one diary, so comparing the diary checks the order
 * between the two sides as well as the events themselves. A catch takes its first step as it
 * begins and completes one step after its time is full. The step counts in the tests rest on that:
 * a catch of 1 s at power 1 needs nine steps.
 */
#include "kit/catching/Catchable.hpp"
#include "kit/catching/Catcher.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace TamskAssets::Catching;
using testing::ElementsAre;
using testing::IsEmpty;

// An eighth of a second is exact in binary, so the summed times carry no rounding and progress can
// be compared with plain equality.
constexpr float kStep = 0.125f;

/// Catches up to `hands` at once, with the power it is given.
class Hunter final : public Catcher {
public:
    float power = 1;
    int hands = 9;

    SceneObject& Transform() const override { return Object(); }
    float CatchingPowerCoef() const override { return power; }
    // Turns false as soon as the hands are full, even in the middle of a pass over those in range.
    // With no hands at all, catchables still gather in range but none is tried.
    bool CanCatch() const override { return static_cast<int>(catchingCatchables.size()) < hands; }
};

/// Counts how often a catch is tried.
class Hen final : public Catchable {
public:
    bool willing = true;
    int tries = 0;

    bool CanCatched() const override { return willing; }

protected:
    bool OnStartCatching(ICatcher& catcher) override {
        // Counted before the base class decides, so a refused try counts too.
        ++tries;
        return Catchable::OnStartCatching(catcher);
    }
};

class CatchingTest : public GameTest {
protected:
    CatchingTest() { Step(); }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step(kStep);
        }
    }

    Hunter& AddHunter(const std::string& name, float power = 1) {
        auto& hunter = Spawn<Hunter>([power](Hunter& hunter) { hunter.power = power; });
        // The name is captured by value, because the handlers run long after the argument has
        // gone.
        hunter.CatchingCompletedEvent.Add(hunter, [this, name] { diary.push_back(name + " caught"); });
        hunter.ChasingStartedEvent.Add(hunter, [this, name] { diary.push_back(name + " busy"); });
        hunter.ChasingEndEvent.Add(hunter, [this, name] { diary.push_back(name + " idle"); });
        return hunter;
    }

    Hen& AddHen(const std::string& name, float seconds) {
        auto& hen = Spawn<Hen>([seconds](Hen& hen) { hen.catchDuration = seconds; });
        hen.CatchingStartedEvent.Add(hen, [this, name](Catchable& hen) {
            // Progress is written as the catch starts, which shows that it begins again from 1
            // after a cancelled one.
            diary.push_back(name + " held at " + std::to_string(hen.CatchProgress()));
        });
        hen.CatchingCanceledEvent.Add(hen, [this, name] { diary.push_back(name + " escapes"); });
        hen.CatchingCompletedEvent.Add(hen, [this, name] { diary.push_back(name + " done"); });
        return hen;
    }

    std::vector<std::string> diary;
};

TEST_F(CatchingTest, ACatchLastsItsDurationOverThePowerAndItsProgressFallsAsTheSquare) {
    Hunter& hunter = AddHunter("fox", 2);
    Hen& hen = AddHen("hen", 3);
    int chases = 0;
    hen.ChasingStartEvent.Add(hen, [&] { ++chases; });
    // Each step adds a quarter second at twice the pace: 12 steps for 3 s, the first as the catch begins.
    hunter.CatchableEnter(hen);
    EXPECT_EQ(hen.MainCatcher(), &hunter);
    EXPECT_EQ(hen.MainChaser(), &hunter);
    EXPECT_EQ(chases, 1);
    EXPECT_THAT(diary, ElementsAre("hen held at 1.000000", "fox busy"));
    // With the step taken on entry this makes three, or 0.75 s of 3 s. A quarter of the way leaves
    // 1 - 0.25 * 0.25 = 0.9375.
    Step(2);
    EXPECT_FLOAT_EQ(hen.CatchProgress(), 0.9375f) << "a quarter of the way";
    Step(8);
    EXPECT_FALSE(hen.IsCatched());
    Step();
    EXPECT_EQ(hen.CatchProgress(), 0) << "3 s have passed, and the catch completes at its next step";
    EXPECT_FALSE(hen.IsCatched());
    Step();
    EXPECT_TRUE(hen.IsCatched());
    // The catcher hears of the completion and goes idle before the catchable reports its own end.
    EXPECT_THAT(diary, ElementsAre("hen held at 1.000000", "fox busy", "fox caught", "fox idle", "hen done"));
    EXPECT_EQ(hen.MainCatcher(), nullptr);
    EXPECT_THAT(hen.AllChasers(), IsEmpty());
    EXPECT_THAT(hunter.inRangeCatchables, IsEmpty());
    EXPECT_THAT(hunter.catchingCatchables, IsEmpty());

    hunter.CatchableEnter(hen);
    Step(2);
    EXPECT_THAT(hen.AllChasers(), IsEmpty()) << "a caught hen is chased no more";
    // Still five entries, so entering again raised no event either.
    EXPECT_EQ(diary.size(), 5u);
}

TEST_F(CatchingTest, OneCatcherAtATimeAndLeavingTheRangeCancelsTheCatchForTheNextToTakeOver) {
    Hunter& fox = AddHunter("fox");
    Hunter& cat = AddHunter("cat");
    Hen& hen = AddHen("hen", 1);
    fox.CatchableEnter(hen);
    cat.CatchableEnter(hen);
    Step(3);
    EXPECT_EQ(hen.MainCatcher(), &fox);
    EXPECT_THAT(cat.catchingCatchables, IsEmpty());
    const float progress = hen.CatchProgress();

    // Leaving cancels at once and makes the cat the main chaser, but the cat takes hold only at
    // its next step.
    fox.CatchableExit(hen);
    EXPECT_EQ(hen.MainCatcher(), nullptr);
    EXPECT_EQ(hen.CatchProgress(), progress) << "kept until the next catch";
    EXPECT_EQ(hen.MainChaser(), &cat);
    Step();
    EXPECT_EQ(hen.MainCatcher(), &cat);
    EXPECT_THAT(diary, ElementsAre("hen held at 1.000000", "fox busy", "hen escapes", "fox idle",
                                   "hen held at 1.000000", "cat busy"));
    // The cat's first step has been taken above, so these eight complete its nine.
    Step(8);
    EXPECT_TRUE(hen.IsCatched());
    EXPECT_EQ(diary[6], "cat caught");
}

TEST_F(CatchingTest, ACatcherThatCannotCatchTriesNothingAndStopsItsPassWhenItCannotAnyMore) {
    Hunter& fox = AddHunter("fox");
    // Without hands both hens can enter the range and wait there untried.
    fox.hands = 0;
    Hen& first = AddHen("first", 1);
    Hen& second = AddHen("second", 1);
    fox.CatchableEnter(first);
    fox.CatchableEnter(second);
    Step(2);
    EXPECT_EQ(first.tries + second.tries, 0);

    // The first hen fills the only hand, so the pass ends before the second is tried.
    fox.hands = 1;
    Step();
    EXPECT_EQ(first.MainCatcher(), &fox);
    EXPECT_EQ(second.tries, 0) << "its hands were full";
}

TEST_F(CatchingTest, ACatchWithNoDurationCompletesAtItsFirstStepAndIsNeverLeftListed) {
    Hunter& fox = AddHunter("fox");
    // Keeps the hens waiting in range, so that a single pass then has to take all three.
    fox.hands = 0;
    const std::vector<std::string> names = {"first", "second", "third"};
    std::vector<Hen*> hens;
    for (const std::string& name : names) {
        hens.push_back(&AddHen(name, 0));
        fox.CatchableEnter(*hens.back());
    }
    fox.hands = 9;
    Step();
    // Each catch leaves the list of those in range as it is walked; the walk goes on past them all.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(hens[i]->IsCatched()) << names[i];
        // Each hen's five entries stand together: a catch without duration starts and completes
        // before the next hen is tried.
        expected.insert(expected.end(),
                        {names[i] + " held at 1.000000", "fox busy", "fox caught", "fox idle", names[i] + " done"});
    }
    EXPECT_EQ(diary, expected);
    EXPECT_THAT(fox.catchingCatchables, IsEmpty());
    EXPECT_THAT(fox.inRangeCatchables, IsEmpty());
}

TEST_F(CatchingTest, EndingOneOfTwoCatchesLeavesTheCatcherBusyAndEndingBothIdle) {
    Hunter& fox = AddHunter("fox");
    fox.CatchableEnter(AddHen("quick", 0.5f));
    fox.CatchableEnter(AddHen("slow", 1));
    // Entering the range starts the loop, which tries the first hen immediately.
    EXPECT_EQ(fox.catchingCatchables.size(), 1u) << "the slow one is tried at the loop's next step";
    Step(9);
    // When the quick catch ends, the slow one is still held, so the catcher reports itself busy
    // again instead of idle. The slow hen starts a step later and completes on the ninth.
    EXPECT_THAT(diary, ElementsAre("quick held at 1.000000", "fox busy", "slow held at 1.000000", "fox caught",
                                   "fox busy", "quick done", "fox caught", "fox idle", "slow done"));
}

TEST_F(CatchingTest, ACatchWhoseCatcherIsGoneStillCompletes) {
    Hunter& fox = AddHunter("fox");
    Hen& hen = AddHen("hen", 1);
    fox.CatchableEnter(hen);
    Step();
    // The hen loses its catcher but not its progress: two steps are done, and the eight below are
    // more than the rest needs.
    fox.Object().DestroyImmediately();
    EXPECT_EQ(hen.MainCatcher(), nullptr);
    Step(8);
    EXPECT_TRUE(hen.IsCatched());
    EXPECT_EQ(diary.back(), "hen done");
}

TEST_F(CatchingTest, ACatchableThatIsGoneFreesItsCatcher) {
    Hunter& fox = AddHunter("fox");
    fox.hands = 1;
    Hen& hen = AddHen("hen", 1);
    Hen& next = AddHen("next", 1);
    fox.CatchableEnter(hen);
    fox.CatchableEnter(next);
    Step();
    // The destroyed hen held the only hand. The next step must drop it from both lists and can
    // then take the waiting one.
    hen.Object().DestroyImmediately();
    Step();
    EXPECT_EQ(next.MainCatcher(), &fox);
    EXPECT_EQ(fox.catchingCatchables.size(), 1u);
    // The one left is the hen now being caught, which stays listed as in range until its catch
    // completes.
    EXPECT_THAT(fox.inRangeCatchables, testing::SizeIs(1));
}

}  // namespace
