#include "platform/scene/FramePace.hpp"

#include "platform/scene/Application.hpp"

#include <algorithm>

namespace {

/// With vsync, sleep stops this much short of the frame's end and leaves the rest to the display.
constexpr FramePace::Seconds kLeftToVsync{0.002f};

}  // namespace

void FramePace::BeginFrame(Clock::time_point now, bool touched) {
    if (touched) {
        lastTouch_ = now;
    }
    isResting_ = now - lastTouch_ > Seconds(Application::kSecondsToRest);
}

FramePace::Seconds FramePace::FrameLength(bool hasVsync) const {
    const int rate = isResting_ ? Application::FrameRateAtRest() : Application::TargetFrameRate();
    const Seconds whole{1.0f / static_cast<float>(std::max(rate, 1))};
    return hasVsync ? whole - kLeftToVsync : whole;
}
