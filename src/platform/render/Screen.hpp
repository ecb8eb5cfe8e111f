#pragma once

#include "platform/core/Math.hpp"

/// The size in pixels of what the player sees. It is set by the window, or by whoever plays without one.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vector2 Size() { return Vector2(width_, height_); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }

    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    // It belongs to the device, so a new run keeps it.
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};
