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

/// A compact counter has its number on a corner of its icon. A wide one has room for "3/15" beside the icon.
enum class GoalCounters { Compact, Wide };

/// It is 260 high at its natural size; 1040 wide for four compact counters and Golnar, and 760 for a wide one.
GoalPanel AddGoalPanel(SceneObject& canvas, Widgets::Box box, Match3Runner& board,
                       GoalCounters kind = GoalCounters::Compact);
