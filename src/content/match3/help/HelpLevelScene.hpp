#pragma once

class Scene;

/// The help level that is due: its picture above, and the boards of its tasks below.
void BuildHelpLevelScene(Scene& scene);
