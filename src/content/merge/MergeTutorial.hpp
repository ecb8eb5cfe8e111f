#pragma once

struct Garden;
struct HomeScreens;
class Scene;

/// The welcome, the lessons on the way to level 2, and the introduction of the powerups.
void AddMergeTutorial(Scene& scene, const Garden& garden, const HomeScreens& screens);
