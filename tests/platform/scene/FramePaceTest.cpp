/*
 * Checks how long a frame should last as time passes without a touch, with and without vsync.
 * Times are handed in as seconds from a fixed start, so nothing sleeps. The rates are static
 * settings of Application, so the fixture sets the target and each test sets its own resting rate
 * before asking for a frame.
 */
#include "platform/scene/Application.hpp"
#include "platform/scene/FramePace.hpp"
#include "support/GameTest.hpp"

namespace {

using Clock = FramePace::Clock;
using Seconds = FramePace::Seconds;

class FramePaceTest : public GameTest {
protected:
    FramePaceTest() { Application::SetTargetFrameRate(60); }

    /// How long the frame that starts at `at` seconds lasts.
    float FrameAt(float at, bool touched = false, bool hasVsync = false) {
        pace.BeginFrame(start + std::chrono::duration_cast<Clock::duration>(Seconds(at)), touched);
        return pace.FrameLength(hasVsync).count();
    }

    // Must stay declared before the pace, which is initialised from it.
    const Clock::time_point start = Clock::now();
    FramePace pace{start};
};

TEST_F(FramePaceTest, SlowsToTheRestingRateOnlyAfterTheSecondsWithoutATouch) {
    Application::SetRestingFrameRate(30);
    EXPECT_FLOAT_EQ(FrameAt(0), 1.0f / 60);
    EXPECT_FLOAT_EQ(FrameAt(Application::kSecondsToRest - 0.1f), 1.0f / 60);
    EXPECT_FLOAT_EQ(FrameAt(Application::kSecondsToRest + 0.1f), 1.0f / 30);
    EXPECT_TRUE(pace.IsResting());

    // A touch wakes it at once, and the wait to rest starts again from there.
    EXPECT_FLOAT_EQ(FrameAt(5, true), 1.0f / 60);
    EXPECT_FLOAT_EQ(FrameAt(5 + Application::kSecondsToRest - 0.1f), 1.0f / 60);
    EXPECT_FLOAT_EQ(FrameAt(5 + Application::kSecondsToRest + 0.1f), 1.0f / 30);
}

TEST_F(FramePaceTest, KeepsTheGamesRateWhereTheSceneAsksForNoRestingRate) {
    // No rate, the same rate and a faster one: none may change the pace, even after ten untouched
    // seconds.
    for (const int resting : {0, 60, 120}) {
        Application::SetRestingFrameRate(resting);
        EXPECT_FLOAT_EQ(FrameAt(10), 1.0f / 60) << resting;
    }
}

TEST_F(FramePaceTest, LeavesTheDisplayTheEndOfAFrameWithVsync) {
    Application::SetRestingFrameRate(30);
    // With vsync the frame is cut 2 ms short, leaving the display to end it: 16.67 ms becomes
    // about 14.67, and at rest 33.33 becomes about 31.33.
    EXPECT_NEAR(FrameAt(0, false, true), 1.0f / 60 - 0.002f, 1e-6f);
    EXPECT_NEAR(FrameAt(10, false, true), 1.0f / 30 - 0.002f, 1e-6f);
}

}  // namespace
