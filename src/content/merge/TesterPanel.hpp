#pragma once

struct HomeScreens;
class Scene;

/// The hidden panel for testers, and the level jumper that it shares with the remote configuration.
void AddTesterPanel(Scene& scene, const HomeScreens& screens);
