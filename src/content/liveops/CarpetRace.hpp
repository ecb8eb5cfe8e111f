#pragma once

class LiveOpsScriptable_HyperRush;
class Scene;

/// Five flying carpets race for two hours, driven by the Simorgh's feathers that powerups shake loose.
LiveOpsScriptable_HyperRush& CarpetRace();

/// Counts and shows the feathers in the level scene.
void AddRaceScoring(Scene& scene);
