#pragma once

#include "content/theme/Theme.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <string>

class NavMeshAgent;
class SceneObject;

// The pieces that the sample's scenes are built from: low-poly shapes of the game's colours, lit by the sun.
namespace SampleScenes {

/// `share` of the way from `a` to `b`.
constexpr Color Mix(const Color& a, const Color& b, float share) {
    return a * (1 - share) + b * share;
}

// The orchard's colours, all drawn from the game's palette.
inline const Color kSky = Mix(Theme::kCream, Theme::kTurquoise, 0.35f);
inline const Color kSand = Mix(Theme::kCream, Theme::kFadedInk, 0.45f);
inline const Color kTiles = Mix(Theme::kTurquoise, Theme::kCobalt, 0.25f);
inline const Color kLeaves = Mix(Theme::kTurquoise, Theme::kNight, 0.35f);
inline const Color kOrange = Mix(Theme::kGold, Theme::kWarning, 0.4f);
inline const Color kWood = Mix(Theme::kFadedInk, Theme::kInk, 0.3f);

/// Where a part goes within a mesh, unscaled.
Matrix4 At(Vector3 position, Quaternion rotation = {});

/// Draws a mesh whose colours are in its vertices, lit by the sun.
MeshRenderer& Show(SceneObject& object, Mesh mesh);
Mesh Colored(const Mesh& shape, const Color& color);

/// A solid block that bodies bump into, and that the navigation mesh is baked from under a source.
SceneObject& AddBlock(SceneObject& parent, std::string name, Vector3 center, Vector3 size, const Color& color,
                      Quaternion rotation = {});
/// A tiled wall with a cream cap.
void AddWall(SceneObject& parent, Vector3 center, Vector3 size);
/// Its trunk stands in the agents' way; its crown is out of their reach.
void AddOrangeTree(SceneObject& parent, Vector3 foot);

/// How far a gardener keeps from walls and from the others; the navigation mesh is baked for it.
constexpr float kGardenerRadius = 0.35f;
/// A figure in a coat and a gold hat that walks the navigation mesh.
NavMeshAgent& AddGardener(SceneObject& parent, std::string name, Vector3 feet, const Color& coat);
/// A wooden crate with a gold band, free to fall and roll.
SceneObject& AddCrate(SceneObject& parent, Vector3 position, Quaternion rotation, float side);
/// Lets the crate stand in the agents' way whenever it lies still.
void MakeObstacleAtRest(SceneObject& crate);

}  // namespace SampleScenes
