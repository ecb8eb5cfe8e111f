#pragma once

#include <functional>

class Runtime;
class Window;

/// Plays and draws frames at the game's frame rate until the window is closed, the game quits or a signal asks it to.
/// `afterFrame`, if given, is called after each frame has been drawn, and ends the loop when it returns false.
void RunFrameLoop(Runtime& runtime, Window& window, const std::function<bool()>& afterFrame = {});
