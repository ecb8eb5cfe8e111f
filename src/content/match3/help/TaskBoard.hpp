#pragma once

#include "framework/values/ScriptableValue.hpp"

#include <string>

class ScriptableLevelData;

namespace HelpLevels {
class Match3Pack;
}

/// The middle of a help level's screen, where its camera looks and its picture is centred. The board lies below,
/// centred on the world's origin as every board is: the powerups take that for the middle of the board.
constexpr Vector3 kPictureCentre{0, 4.4f, 0};

/// The board on which a help level's tasks are played, below its picture, with its own panel of goals and moves.
HelpLevels::Match3Pack& TaskBoardTemplate();
// Where a task's prop appears: from under the board's obstacles, or from the goal's counter.
Zyr::ScriptableValue::ScriptableVector3& TaskBoardPosition();
Zyr::ScriptableValue::ScriptableVector3& TaskCounterPosition();

/// The level of assets/levels/help on which a prop is won. Its goal is "oranges N" or "uncover".
ScriptableLevelData& TaskLevel(const std::string& prop);
bool IsWonByUncovering(const ScriptableLevelData& level);
std::string PropSprite(std::string_view prop);
