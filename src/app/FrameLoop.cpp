/*
 * Runs the main loop on the calling thread. Each pass takes the window's events, pauses or resumes
 * the run, steps it by the time since the last frame, draws, and sleeps off what is left of the
 * frame. When no touch has come for a while, the loop falls back to the resting frame rate.
 */
#include "app/FrameLoop.hpp"

#include "platform/input/EventPump.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Runtime.hpp"

#include <chrono>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

constexpr FloatSeconds kNapWhileMinimised{0.1f};
/// With vsync, sleep stops this much short of the frame's end and leaves the rest to the display.
constexpr FloatSeconds kLeftToVsync{0.002f};

FloatSeconds FrameLength(const Window& window, bool isResting) {
    const int rate = isResting ? Application::FrameRateAtRest() : Application::TargetFrameRate();
    // A rate of zero or less counts as one frame a second, so the division is never by zero.
    const FloatSeconds whole{1.0f / static_cast<float>(std::max(rate, 1))};
    return window.HasVsync() ? whole - kLeftToVsync : whole;
}

}  // namespace

void RunFrameLoop(Runtime& runtime, Window& window) {
    EventPump pump;
    auto lastFrame = SteadyClock::now();
    auto lastTouch = lastFrame;
    while (!Application::IsQuitRequested()) {
        // SIGINT and SIGTERM arrive here too, as a request to quit.
        const WindowEvents events = pump.Pump(Screen::Size());
        if (events.quit) {
            return;
        }
        runtime.SetPaused(events.minimised);
        if (events.minimised) {
            std::this_thread::sleep_for(kNapWhileMinimised);
            // Time spent minimised is dropped here; otherwise the first step afterwards would
            // cover the whole absence.
            lastFrame = SteadyClock::now();
            continue;
        }

        const auto thisFrame = SteadyClock::now();
        if (events.touched) {
            lastTouch = thisFrame;
        }
        window.UpdateScreenSize();
        runtime.Step(FloatSeconds(thisFrame - std::exchange(lastFrame, thisFrame)).count());
        window.DrawFrame();
        const bool isResting = thisFrame - lastTouch > FloatSeconds(Application::kSecondsToRest);
        // The work already done comes off the wait: at 60 frames a second without vsync, 10 ms of
        // work leaves about 6.7 ms. An overrun gives a negative time, for which sleep_for doesn't
        // wait.
        std::this_thread::sleep_for(FrameLength(window, isResting) - (SteadyClock::now() - thisFrame));
    }
}
