#pragma once

class Scene;

/// The scene in which the main levels are played.
void BuildLevelScene(Scene& scene);
