#pragma once

#include "platform/core/Math.hpp"

class SceneObject;

namespace Kit {
class GlowLine;
class GridBasedSpawner;
class ObjectFollower;
class OnScreenFollower;
}  // namespace Kit

/// The orchard's small moving things, each built by the kit's own tools: rows of trees that a grid spawner plants, a
/// water wheel whose pots hang upright as it turns, a pinwheel that faces the wind, a butterfly and a speech bubble
/// that follow someone about, and a chest that gleams now and then. Each recipe makes its thing under `parent`, with
/// its foot at a point of the parent's space.
namespace SampleProps {

/// Orange trees in rows across the box between two corners, `rows` along x, y and z: each of three shapes drawn at
/// random, a little off its place, and turned by where it stands. They are planted as the spawner is created, so that
/// the navigation mesh of the scene, baked once it has loaded, already goes round them.
Kit::GridBasedSpawner& AddTreeRows(SceneObject& parent, Vector3 nearCorner, Vector3 farCorner, glm::ivec3 rows);

/// A water wheel over a channel, turning slowly, with clay pots round its rim that stay upright as it turns. With no
/// `yaw` its axle runs along x and its channel along z.
SceneObject& AddWaterWheel(SceneObject& parent, Vector3 foot, float yaw);

/// A pinwheel on a pole: its head keeps facing the wind, and its blades spin.
SceneObject& AddPinwheel(SceneObject& parent, Vector3 foot, Vector3 wind);

/// A butterfly that flutters after `target`, above and behind its shoulder, from a pool of them.
Kit::ObjectFollower& AddButterfly(SceneObject& target);

/// A speech bubble under a screen canvas's root that stays over `target`'s head wherever it walks.
Kit::OnScreenFollower& AddSpeechBubble(SceneObject& canvasRoot, SceneObject& target);

/// A chest with a lid and gold bands, across which a gleam sweeps every few seconds.
Kit::GlowLine& AddGleamingChest(SceneObject& parent, Vector3 foot, float yaw);

}  // namespace SampleProps
