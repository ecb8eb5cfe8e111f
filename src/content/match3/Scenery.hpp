#pragma once

#include "platform/core/Ref.hpp"

#include <utility>
#include <vector>

class Scene;
class SceneObject;
class Sprite;
class SpriteRenderer;

/// Each picture that a backdrop may show, with its soft copy.
using SoftCopies = std::vector<std::pair<Ref<Sprite>, Ref<Sprite>>>;

/// The garden behind the board, at the time of day that suits the level.
void AddLevelBackground(Scene& scene);

/// What `GridCover` dims the board with.
void AddGridCover(SceneObject& parent);

/// Fills the sides of a view wider than the backdrop with the soft copy of its picture, stretched to reach them. The
/// copy is drawn only where the backdrop leaves the view uncovered.
void AddBackdropSides(SpriteRenderer& backdrop, SoftCopies softCopies);
