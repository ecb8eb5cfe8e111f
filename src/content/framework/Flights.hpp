#pragma once

#include "framework/flying/FlyingCanvasObject.hpp"

/// Gives a template the game's usual flight, above the menus and in real time: it swells, lingers, then darts to its
/// target. The scene needs a canvas tagged "UICanvas".
void SetUpFlight(DrelkAssets::FlyingCanvasObject::FlyingCanvasObject& flyer);
