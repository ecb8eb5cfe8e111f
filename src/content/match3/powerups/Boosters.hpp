#pragma once

class Scene;
class SceneObject;

/// The four boosters, their bar at the bottom of the screen, and the screens on which they ask and sell.
/// Returns the bar.
SceneObject& AddBoosters(Scene& scene);
