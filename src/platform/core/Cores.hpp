#pragma once

#include <functional>

/// Where the threads of the process run. A frame's own work reads thousands of scattered objects, and it is quickest
/// when its core's caches hold them and not the pixels of a driver that draws in software on every other core. So the
/// thread that runs the frames keeps one core for itself, and the threads that drivers start stay off it.
namespace Cores {

/// Runs `start`, which starts the threads of a driver that works in step with the frames, with those threads kept off
/// the calling thread's core; from then on the calling thread stays on that core. Where there are too few cores to
/// spare one, it only runs `start`.
void StartApart(const std::function<void()>& start);

/// Runs `start` with whatever threads it starts free to run on any core, the calling thread's included.
void StartAnywhere(const std::function<void()>& start);

}  // namespace Cores
