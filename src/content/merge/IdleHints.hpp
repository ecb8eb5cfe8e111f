#pragma once

struct Garden;
struct HomeScreens;
class Scene;

/// The hands and arrows that suggest a next move. The tutorial must have been added before.
void AddIdleHints(Scene& scene, const Garden& garden, const HomeScreens& screens);
