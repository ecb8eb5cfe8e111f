#pragma once

#include "platform/render/Screen.hpp"
#include "platform/render/Window.hpp"
#include "support/GameTest.hpp"

/// A game test that can look at what is drawn, with no display.
class PixelTest : public GameTest {
protected:
    ~PixelTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    /// Draws a frame and spells it as a grid, top row first, by the colour at the middle of each cell: `R`, `G`, `B`,
    /// `Y`, `C`, `M` and `W` for the pure colours, `.` for black and `?` for anything in between.
    std::vector<std::string> Look(int columns, int rows);

    Window window{{.offscreen = true}};
};
