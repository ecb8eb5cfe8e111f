#pragma once

#include <string_view>

class Scene;
class SceneObject;

/// A small 3D game of its own, built on the platform alone and reached by no menu of the game: only playtest and the
/// tests open it. Its scenes are registered after the game's, so that the game's build indexes stay as they are.
namespace SampleScenes {

/// A walled orchard: a gardener who walks to where the player taps, a ball that a drag pushes, crates that fall down
/// a slope, and a gate that opens a while after the scene starts.
constexpr const char* kOrchard = "SampleOrchardScene";

/// The orchard, then the levels of `SampleLevels`.
void Register();
bool IsSample(std::string_view sceneName);

/// Its recipe is in Orchard.cpp, built from the pieces of OrchardParts.hpp.
void BuildOrchard(Scene& scene);

/// Adds a crowd to the open orchard, to weigh it: gardeners that walk to and fro and out of each other's way, crates
/// dropped on the ground to settle, and birds that circle above.
void AddCrowd(int walkers, int crates, int birds);

}  // namespace SampleScenes
