#pragma once

class Match3Runner;
class Scene;
class SceneObject;

/// Everything around a main level's board but its boosters: the goals and moves, the screens of a win and a loss, and
/// the ways out of the scene. Returns the panel of the goals.
SceneObject& AddLevelInterface(Scene& scene, Match3Runner& board, SceneObject& boosterBar);
