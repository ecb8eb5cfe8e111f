/*
 * Opens a window with an OpenGL ES 3 context through SDL and carries frames from the scene to it.
 * Building the parts starts video, opens the window, creates the context and then the device, in
 * that order. For a frame, the composer batches the scene into a draw list and keeps it; the
 * device draws that list into the window, followed by a swap, or into a texture in memory when
 * offscreen.
 */
#include "platform/render/Window.hpp"

#include "platform/core/Cores.hpp"
#include "platform/render/FrameComposer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/gl/GlDevice.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace {

constexpr float kAspect = 9.0f / 16;
constexpr float kShareOfDisplay = 0.9f;
constexpr SDL_Point kSmallest{270, 480};
constexpr int kTallestAtStart = 1920;

// SDL keeps one message for the last failure, so this has to come straight after the call that
// failed.
[[noreturn]] void FailWithReason(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Hints count at the moment video starts, so they are set before it. The offscreen hint also
// precedes the question whether a driver was chosen and answers it with yes, so the check at the
// end lets that driver through.
void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen && SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without that folder, and would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailWithReason("There is no display to open a window on");
    }
    // Left to itself, SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("There is no display to open a window on");
    }
}

// Takes nine tenths of the tallest 9:16 shape that fits: 1920 by 1000 usable units give a room of
// 1000, a height of 900 and a width of 506. The preset square counts if SDL reports no bounds.
SDL_Point SizeThatFits() {
    SDL_Rect usable{0, 0, kTallestAtStart, kTallestAtStart};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float room = std::min(static_cast<float>(usable.h), static_cast<float>(usable.w) / kAspect);
    const int height = std::clamp(static_cast<int>(room * kShareOfDisplay), kSmallest.y, kTallestAtStart);
    return {static_cast<int>(static_cast<float>(height) * kAspect), height};
}

SDL_Window* OpenWindow(const Window::Options& options) {
    StartVideo(options.offscreen);
    // The attributes take part in choosing the window's pixel format, so they must be set before
    // it is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const SDL_Point size = options.offscreen ? kSmallest : SizeThatFits();
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, flags | SDL_WINDOW_OPENGL);
    if (!window) {
        FailWithReason("The window cannot be opened");
    }
    // Video and its driver stay loaded for the rest of the process: drivers leak their tables when unloaded.
    SDL_GL_LoadLibrary(nullptr);
    SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    // A driver that draws in software starts its threads here.
    SDL_GLContext context = nullptr;
    // Creating the context also makes it current on the calling thread, which the swap interval
    // and the device need next.
    Cores::StartApart([&] { context = SDL_GL_CreateContext(window); });
    if (!context) {
        FailWithReason("The graphics driver does not offer OpenGL ES 3");
    }
    return context;
}

}  // namespace

// The members are built in the order of their declaration: the context needs the window, and the
// device calls OpenGL from its constructor. They go in reverse, so the device deletes its objects
// while the context still exists.
struct Window::Parts {
    explicit Parts(const Options& options)
        : offscreen(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          vsync(!offscreen && SDL_GL_SetSwapInterval(1) == 0) {}

    void DrawIntoMemory(const DrawList& frame) {
        memory.Resize(Screen::Width(), Screen::Height());
        device.Draw(frame, &memory);
    }

    bool offscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    bool vsync;
    GlDevice device;
    FrameComposer composer;
    RenderTexture memory{1, 1};
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    UpdateScreenSize();
}

Window::~Window() = default;

void Window::UpdateScreenSize() {
    if (parts_->offscreen) {
        return;
    }
    SDL_Point size{};
    // Counts pixels, which can be more than the window's own units: 506 by 900 become 1012 by 1800
    // at double scale.
    SDL_GL_GetDrawableSize(parts_->window.get(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

bool Window::HasVsync() const {
    return parts_->vsync;
}

void Window::DrawFrame() {
    ComposeFrame();
    ShowFrame();
}

void Window::ComposeFrame() {
    parts_->composer.Compose();
}

void Window::ShowFrame() {
    if (parts_->offscreen) {
        parts_->DrawIntoMemory(parts_->composer.LastFrame());
        parts_->device.Finish();
    } else {
        parts_->device.Draw(parts_->composer.LastFrame(), nullptr);
        SDL_GL_SwapWindow(parts_->window.get());
    }
}

// Works for a visible window too: the picture goes into the texture and nothing is swapped, so the
// display keeps what it shows.
Bitmap Window::Capture() {
    parts_->DrawIntoMemory(parts_->composer.Compose());
    return {Screen::Width(), Screen::Height(), parts_->device.Read(parts_->memory)};
}

int Window::DrawCallCount() const {
    const DrawList& frame = parts_->composer.LastFrame();
    // The covers of a pass share one call: 12 batches, 3 lit ones and covers in two passes make
    // 17.
    const auto coverCalls = std::ranges::count_if(frame.Passes(), [](const auto& pass) { return pass.coverCount > 0; });
    return static_cast<int>(std::ssize(frame.Batches()) + std::ssize(frame.LitBatches()) + coverCalls);
}

std::string Window::RendererName() const {
    return parts_->device.RendererName();
}
