#pragma once

#include "platform/core/Routine.hpp"

#include <functional>

/// Calls `step` at once and then every frame with how much of `duration` has passed in game time, from 0 to 1.
/// It ends in the frame of the call with 1.
Routine OverTime(float duration, std::function<void(float)> step);
