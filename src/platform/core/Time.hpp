#pragma once

#include <cstdint>

/// The run's two clocks, latched once a frame. Game time follows the time scale; real time does not.
namespace Time {

/// Game seconds between fixed steps.
constexpr float kFixedDelta = 0.02f;

/// Game seconds since the last frame (`kFixedDelta` during a fixed step). A long frame counts as a third of a second.
float Delta();
float RealDelta();

// Seconds since the run began.
float Now();
float RealNow();
double PreciseNow();
double PreciseRealNow();

std::int64_t FrameCount();

/// Takes effect from the next frame. 0 pauses the game.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float realDelta);
/// Enters the next fixed step that is due in this frame; false, and back in the frame, when none is left.
bool NextFixedStep();

}  // namespace Time
