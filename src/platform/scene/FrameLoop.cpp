/*
 * Pumps events, steps the runtime, draws, then sleeps off what is left of the frame. While the
 * window is minimised, the runtime is paused and the loop naps without stepping or drawing.
 */
#include "platform/scene/FrameLoop.hpp"

#include "platform/input/EventPump.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/FramePace.hpp"
#include "platform/scene/Runtime.hpp"

#include <thread>

namespace {

using Clock = FramePace::Clock;

constexpr FramePace::Seconds kNapWhileMinimised{0.1f};

}  // namespace

void RunFrameLoop(Runtime& runtime, Window& window, const std::function<bool()>& afterFrame) {
    EventPump pump;
    auto lastFrame = Clock::now();
    FramePace pace(lastFrame);
    while (!Application::IsQuitRequested()) {
        // SIGINT and SIGTERM arrive here too, as a request to quit.
        const WindowEvents events = pump.Pump(Screen::Size());
        if (events.quit) {
            return;
        }
        runtime.SetPaused(events.minimised);
        if (events.minimised) {
            std::this_thread::sleep_for(kNapWhileMinimised);
            // Without this, the first step after the window comes back would receive the whole
            // time spent minimised as its delta.
            lastFrame = Clock::now();
            continue;
        }

        const auto thisFrame = Clock::now();
        pace.BeginFrame(thisFrame, events.touched);
        window.UpdateScreenSize();
        runtime.Step(FramePace::Seconds(thisFrame - std::exchange(lastFrame, thisFrame)).count());
        window.DrawFrame();
        if (afterFrame && !afterFrame()) {
            return;
        }
        // At 50 frames a second without vsync, a frame that took 5 ms sleeps 15 ms. One that
        // overran gives a negative time, and the sleep returns at once.
        std::this_thread::sleep_for(pace.FrameLength(window.HasVsync()) - (Clock::now() - thisFrame));
    }
}
