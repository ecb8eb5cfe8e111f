#pragma once

#include <chrono>

/// How long each frame of the frame loop lasts: the game's frame rate while the player is about, and the scene's
/// resting rate once nobody has touched the game for `Application::kSecondsToRest`.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    explicit FramePace(Clock::time_point start) : lastTouch_(start) {}

    /// At the start of each frame, with whether the player touched the game since the last one.
    void BeginFrame(Clock::time_point now, bool touched);
    bool IsResting() const { return isResting_; }
    /// From the start of one frame to the start of the next. With vsync, a little less: the display waits the rest.
    Seconds FrameLength(bool hasVsync) const;

private:
    Clock::time_point lastTouch_;
    bool isResting_ = false;
};
