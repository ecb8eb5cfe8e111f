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

FloatSeconds FrameLength(const Window& window) {
    const FloatSeconds whole{1.0f / static_cast<float>(std::max(Application::TargetFrameRate(), 1))};
    return window.HasVsync() ? whole - kLeftToVsync : whole;
}

}  // namespace

void RunFrameLoop(Runtime& runtime, Window& window) {
    EventPump pump;
    auto lastFrame = SteadyClock::now();
    while (!Application::IsQuitRequested()) {
        // SIGINT and SIGTERM arrive here too, as a request to quit.
        const WindowEvents events = pump.Pump(Screen::Size());
        if (events.quit) {
            return;
        }
        runtime.SetPaused(events.minimised);
        if (events.minimised) {
            std::this_thread::sleep_for(kNapWhileMinimised);
            lastFrame = SteadyClock::now();
            continue;
        }

        const auto thisFrame = SteadyClock::now();
        window.UpdateScreenSize();
        runtime.Step(FloatSeconds(thisFrame - std::exchange(lastFrame, thisFrame)).count());
        window.DrawFrame();
        std::this_thread::sleep_for(FrameLength(window) - (SteadyClock::now() - thisFrame));
    }
}
