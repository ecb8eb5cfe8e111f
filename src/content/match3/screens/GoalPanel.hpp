#pragma once

#include "content/theme/Box.hpp"

class LevelTargetDisplayerManager;
class Match3Runner;
class SceneObject;

/// The moves on a medallion, and beside them a counter for each goal of a board.
struct GoalPanel {
    SceneObject& root;
    SceneObject& medallion;
    LevelTargetDisplayerManager& counters;
};

/// It is 260 high at its natural size, and 1040 wide for four goals.
GoalPanel AddGoalPanel(SceneObject& canvas, Widgets::Box box, Match3Runner& board);
