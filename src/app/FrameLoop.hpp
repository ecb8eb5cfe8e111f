#pragma once

class Runtime;
class Window;

/// Plays and draws frames at the game's frame rate until the window is closed, the game quits or a signal asks it to.
void RunFrameLoop(Runtime& runtime, Window& window);
