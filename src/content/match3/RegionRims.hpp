#pragma once

class SceneObject;
class SpriteRenderer;

// Each makes the cells of a region read as one shape with a rim. `graphic` is the object of the content's graphic, and
// `body` the picture that fills its cell; the rim is drawn just above that, on a child of `graphic` named "Rim".

/// The body is cut and turned, so it must be on an object of its own.
void AddClayRim(SceneObject& graphic, SpriteRenderer& body);
/// Once for each layer, counted from 1. The same goes for its body.
void AddIceRim(SceneObject& graphic, SpriteRenderer& body, int layer);
void AddHoneyRim(SceneObject& graphic, const SpriteRenderer& body);
/// Returns the frame.
SceneObject& AddShelfRim(SceneObject& graphic, const SpriteRenderer& body);
