#pragma once

class SceneObject;

/// Gives a board cell the pieces of the frame that runs round the board, drawn at this sorting order.
void AddBoardOutline(SceneObject& cell, int order);
