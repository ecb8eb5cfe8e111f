#pragma once

#include "content/theme/Box.hpp"
#include "platform/core/Math.hpp"

#include <string_view>

class MergeBubblePref;
class SceneObject;

/// Gives a bubble of any kind its movement, its touch handling and its look: `picture` at `size`, and on it the item,
/// the count and the title. Returns the object that bounces, for whatever else the kind shows.
SceneObject& AttachBubbleParts(MergeBubblePref& bubble, std::string_view picture, Vector2 size, Widgets::Box itemBox);
void AddStorageBubbles(SceneObject& map);
