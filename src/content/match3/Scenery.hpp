#pragma once

class Scene;
class SceneObject;

/// The garden behind the board, at the time of day that suits the level.
void AddLevelBackground(Scene& scene);

/// What `GridCover` dims the board with.
void AddGridCover(SceneObject& parent);
