#pragma once

class Scene;

/// The four boosters, their bar at the bottom of the screen, and the screens on which they ask and sell.
void AddBoosters(Scene& scene);
