/*
 * Checks the timing of small helpers that run actions, curves and routines over several frames.
 * The tests record values or call times while the clock is stepped, then compare them with
 * tolerances of a few frames at most.
 */
#include "framework/routines/AnimationCurveRunner.hpp"
#include "framework/routines/ConcurrentRoutineRunner.hpp"
#include "framework/routines/DelayedActions.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::Utilities;
using testing::ElementsAre;
using testing::FloatNear;

using RoutineHelpers = GameTest;

Routine Nap(float seconds) {
    co_await Seconds(seconds);
}

TEST_F(RoutineHelpers, ARepeaterWaitsItsOffsetOnlyOnce) {
    std::vector<float> times;
    Spawn<ActionRepeater>([&](ActionRepeater& repeater) {
        repeater.durationRange = {2, 2};
        // The first action comes at 1 + 2 = 3 seconds and the next at 5. A third would be due at
        // 7, after the 6 seconds stepped, or at 6 if the offset were left out.
        repeater.offset = 1;
        repeater.action.AddStatic([&] { times.push_back(Time::Now()); });
    });
    StepSeconds(6);
    EXPECT_THAT(times, ElementsAre(FloatNear(3, 0.05f), FloatNear(5, 0.05f)));
}

TEST_F(RoutineHelpers, ASequencesDelaysAreGapsAndRunningAgainStartsOver) {
    std::string order;
    auto& sequence = Spawn<DelayedActionSequence>();
    // Each delay counts from the action before it: a at 0, b and c at 1, d at 3 seconds.
    for (const auto& [letter, delay] : {std::pair{'a', 0.0f}, {'b', 1.0f}, {'c', 0.0f}, {'d', 2.0f}}) {
        sequence.actions.push_back({.delay = delay});
        sequence.actions.back().action.AddStatic([&order, letter] { order += letter; });
    }
    sequence.Run();
    StepSeconds(2.5f);
    // Starts over at 2.5 seconds, before d is due at 3. If the first run went on, its d would land
    // among the later letters; the new run's d comes at 5.5.
    sequence.Run();
    StepSeconds(2.5f);
    EXPECT_EQ(order, "abcabc");
    StepSeconds(1);
    EXPECT_EQ(order, "abcabcd");
}

TEST_F(RoutineHelpers, ACurveRunSkipsTimeZeroFinishesAFrameLateAndStopsWithItsRunner) {
    auto& runner = Spawn<Component>();
    const auto curve = AnimationCurve::Linear(0, 0, 0.05f, 1);
    std::vector<float> samples;
    int finishes = 0;
    const auto run = [&] {
        AnimationCurveRunner::Run(
            runner, curve, [&](float value) { samples.push_back(value); }, [&] { ++finishes; }, 2);
    };

    run();
    StepFrames(2);
    // With frames of 1/60 second at double speed, the first sample is at 0.033 of 0.05, or 0.667.
    // The second would be at 0.067 and is held at the curve's end, 1.
    EXPECT_THAT(samples, ElementsAre(FloatNear(0.667f, 0.01f), 1));
    EXPECT_EQ(finishes, 0);
    StepFrames();
    run();
    // Disabling the runner stops the second run before it finishes, so the count stays at 1.
    runner.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(RoutineHelpers, ConcurrentRoutinesEndWithTheSlowest) {
    auto& runner = Spawn<Component>();
    std::vector<Routine> naps;
    naps.push_back(Nap(2));
    naps.push_back(Nap(1));
    const auto all = runner.StartRoutine(ConcurrentRoutineRunner::RunConcurrentRoutines(runner, std::move(naps)));

    ASSERT_TRUE(StepUntil([&] { return !all.IsRunning(); }));
    // Run one after the other, the naps would take 3 seconds.
    EXPECT_NEAR(Time::Now(), 2, 0.06);
}

}  // namespace
