#pragma once

class Scene;
struct HomeScreens;

/// The masters of the Weekly Cup, the Seven Trials and the Carpet Race, for the home scene.
void AddLiveOps(Scene& scene, const HomeScreens& screens);
