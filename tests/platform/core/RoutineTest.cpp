/*
 * Runs coroutines on a component and reads their order from the lines they add to a shared story.
 * A routine runs at once up to its first wait, and later frames resume it until it finishes,
 * throws or is abandoned through its handle or its host. Scope guards inside the routines show
 * that an abandoned one is still unwound, nested ones included.
 */
#include "platform/core/Failures.hpp"
#include "platform/core/ScopeExit.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;

class Routines : public GameTest {
protected:
    Routine Note(std::string line) {
        story.push_back(line);
        co_return;
    }

    /// Does something on its second frame, with a guard around it all.
    Routine Guarded(Action deed) {
        // Lives in the coroutine's frame, so it runs when the routine finishes, throws or is
        // abandoned at a wait.
        ScopeExit guard([this] { story.emplace_back("cleaned up"); });
        co_await NextFrame();
        deed();
        // Note has no wait of its own, so this goes through even when the deed has just ended the
        // host; only the next wait stops the routine.
        co_await Note("ran on");
        co_await NextFrame();
        story.emplace_back("finished");
    }

    Routine DoThenWait(Action first, Action onLeaving = [] {}) {
        const ScopeExit guard(onLeaving);
        first();
        co_await NextFrame();
        story.emplace_back("waited");
    }

    template <class Awaitable>
    Routine NoteAfter(Awaitable awaitable, std::string line) {
        co_await awaitable;
        story.push_back(line);
    }

    Component& host = Spawn<Component>();
    std::vector<std::string> story;
};

TEST_F(Routines, StartingRunsToTheFirstWaitAndTimedWaitsLastAtLeastAFrame) {
    const RoutineHandle done = host.StartRoutine(Note("at once"));
    host.StartRoutine(NoteAfter(Until([] { return true; }), "already true"));
    // Even a wait of no time gives up the current frame, unlike a condition that already holds.
    host.StartRoutine(NoteAfter(Seconds(0), "no time"));
    EXPECT_THAT(story, ElementsAre("at once", "already true"));
    EXPECT_TRUE(done.IsSet() && !done.IsRunning());

    StepFrames();
    EXPECT_EQ(story.back(), "no time");
}

TEST_F(Routines, OnlyRealTimePassesWhileTheGameIsPaused) {
    const RoutineHandle game = host.StartRoutine(NoteAfter(Seconds(0.5f), "game"));
    host.StartRoutine(NoteAfter(RealSeconds(0.5f), "real"));
    host.StartRoutine(NoteAfter(game, "after game"));
    Time::SetScale(0);
    StepFrames(30);
    Time::SetScale(1);
    // The paused frames gave the game's wait nothing. Half a second is 30 frames, so after 29 it
    // still lacks one, and the routine waiting on it follows in that same last frame.
    StepFrames(29);
    EXPECT_THAT(story, ElementsAre("real"));

    StepFrames();
    EXPECT_THAT(story, ElementsAre("real", "game", "after game"));
}

TEST_F(Routines, OneThatEndsItsOwnHostRunsOnToItsNextWait) {
    const std::vector<std::function<void(Component&)>> deeds = {
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.Object().SetActive(false); },
        [](Component& self) { self.Object().DestroyImmediately(); },
        [](Component& self) {
            // Switching the object back on does not revive the routines that ended when it went
            // off.
            self.Object().SetActive(false);
            self.Object().SetActive(true);
        },
    };
    for (const auto& deed : deeds) {
        story.clear();
        auto& self = Spawn<Component>();
        self.StartRoutine(Guarded([&] { deed(self); }));
        StepFrames(3);
        EXPECT_THAT(story, ElementsAre("ran on", "cleaned up"));
    }
}

TEST_F(Routines, StoppingAbandonsTheNestedOnesToo) {
    const RoutineHandle outer = host.StartRoutine(NoteAfter(Guarded([] {}), "outer finished"));

    // Guarded is still at its first wait, so its deed never runs; only its guard does.
    outer.Stop();
    StepFrames(3);

    EXPECT_THAT(story, ElementsAre("cleaned up"));
}

TEST_F(Routines, OneThatIsReplacedBeforeItsFirstWaitGivesWayToItsReplacement) {
    RoutineHandle handle;
    // The replacement starts while the first routine is still being started, so the handle must
    // end up with the replacement. Otherwise "waited" would appear, or the Stop below would miss
    // "later".
    host.RestartRoutine(handle, DoThenWait([&] { host.RestartRoutine(handle, NoteAfter(Seconds(1), "later")); }));
    StepFrames(2);
    EXPECT_TRUE(story.empty() && handle.IsRunning());

    handle.Stop();
    StepSeconds(2);
    EXPECT_TRUE(story.empty());
}

TEST_F(Routines, AGuardThatThrowsWhileItsRoutineIsAbandonedIsOnlyCounted) {
    host.StartRoutine(DoThenWait([] {}, [] { Fail("the lamp has gone"); }));

    host.Object().SetActive(false);

    ExpectFailure("the lamp has gone");
}

TEST_F(Routines, DisablingTheComponentEndsOnlyThoseThatAskedForIt) {
    host.StartRoutine(NoteAfter(NextFrame(), "ordinary"));
    host.StartRoutine(NoteAfter(NextFrame(), "bound"), RoutineEnds::WhenDisabled);

    // This disables the component alone; its object stays active, so an ordinary routine goes on.
    host.SetEnabled(false);
    StepFrames();

    EXPECT_THAT(story, ElementsAre("ordinary"));
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsCountedOnce) {
    host.StartRoutine(NoteAfter(Guarded([] { Fail("the jar broke"); }), "outer finished"));
    host.StartRoutine(NoteAfter(Seconds(0.1f), "another"));

    StepSeconds(1);

    // The failure passes from the nested routine through the outer one, which never writes its
    // line, while a separate routine on the same host is untouched.
    EXPECT_THAT(story, ElementsAre("cleaned up", "another"));
    EXPECT_EQ(Failures::Count(), 1);
    ExpectFailure("the jar broke");
}

}  // namespace
