#pragma once

class SceneObject;

// The recipes of the help levels' templates.

/// Pesteh has drifted into the pool on a crate.
void BuildPoolRescue(SceneObject& root);
/// He has climbed a tree, and bees will not let him be.
void BuildOrchardRescue(SceneObject& root);
/// He is snowed in.
void BuildWinterRescue(SceneObject& root);
