#pragma once

class SceneObject;

/// Destroys every child at once, so that what is added next is counted and laid out alone.
void DestroyChildren(SceneObject& parent);
