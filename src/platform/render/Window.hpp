#pragma once

#include "platform/render/Bitmap.hpp"

#include <memory>
#include <string>

/// Where frames are drawn: a resizable portrait window, or a hidden surface that needs no display. The game runs
/// without one just as well; it is only needed at the moment a picture is wanted, and may outlive a run.
class Window {
public:
    struct Options {
        std::string title;
        /// Draws at `Screen`'s size into memory. Otherwise the window opens as large as fits and sets that size.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` with one clear line when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// Hands the window's size to `Screen`. Call it after the frame's events and before its steps.
    void UpdateScreenSize();
    /// Whether `ShowFrame` waits for the display's next refresh.
    bool HasVsync() const;

    /// Draws the scene as it is now and shows it: `ComposeFrame`, then `ShowFrame`.
    void DrawFrame();
    /// Batches the scene as it is now into the next frame.
    void ComposeFrame();
    /// Draws the frame batched last and shows it.
    void ShowFrame();
    /// Draws the scene as it is now and reads it back.
    Bitmap Capture();
    /// Of the frame drawn last.
    int DrawCallCount() const;
    /// What the graphics driver calls the renderer that draws the frames.
    std::string RendererName() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
