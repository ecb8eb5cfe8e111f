/*
 * Advances real and game time once a frame and deals out fixed steps from the game time gained.
 * BeginFrame comes first, then NextFixedStep until it returns false; stopping earlier would leave
 * Delta reporting the fixed step.
 */
#include "platform/core/Time.hpp"

#include "platform/core/RunState.hpp"

#include <algorithm>

namespace Time {
namespace {

constexpr float kLongestDelta = 1.0f / 3;

struct Clocks {
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool isInFixedStep = false;
};

RunState<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks->isInFixedStep ? kFixedDelta : clocks->delta;
}

float RealDelta() {
    return clocks->realDelta;
}

float Now() {
    return static_cast<float>(clocks->now);
}

float RealNow() {
    return static_cast<float>(clocks->realNow);
}

double PreciseNow() {
    return clocks->now;
}

double PreciseRealNow() {
    return clocks->realNow;
}

std::int64_t FrameCount() {
    return clocks->frameCount;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    clocks->scale = std::max(scale, 0.0f);
}

void BeginFrame(float realDelta) {
    ++clocks->frameCount;
    clocks->realDelta = realDelta;
    clocks->realNow += realDelta;
    // The cap comes before the scale: a frame of 1 second at scale 2 adds 2/3 of a game second,
    // while real time gains the full second.
    clocks->delta = std::min(realDelta, kLongestDelta) * clocks->scale;
    clocks->now += clocks->delta;
}

bool NextFixedStep() {
    // With 0.05 game seconds gained from zero, steps run to 0.02 and 0.04; the remaining 0.01
    // waits for a later frame.
    clocks->isInFixedStep = clocks->fixedNow + kFixedDelta <= clocks->now;
    if (clocks->isInFixedStep) {
        clocks->fixedNow += kFixedDelta;
    }
    return clocks->isInFixedStep;
}

}  // namespace Time
