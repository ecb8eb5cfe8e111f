#pragma once

class SceneObject;

/// Paints all of the garden that only stands there: meadow, paths, channels, beds, the pool, the pavilion and the
/// trees.
void AddGardenScenery(SceneObject& map);
