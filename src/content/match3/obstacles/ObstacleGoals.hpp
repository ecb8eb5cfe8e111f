#pragma once

#include <string_view>

class LevelTarget;
class LevelTarget_Gem;
class LevelTarget_Toaster;

/// The goal of an obstacle, a cover or a floor layer by its name in level files; null for any other name.
LevelTarget* FindObstacleGoal(std::string_view name);

/// Toasters go by this one to know when to stop.
LevelTarget_Toaster& ToastGoal();
/// The gems that a level pays.
LevelTarget_Gem& GemGoal();
