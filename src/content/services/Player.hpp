#pragma once

#include "platform/core/Math.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"

class ProfileVisualPresenter;
class ProfileVisualView;
class SceneObject;

PlayerDataHolderScriptable& PlayerRecord();
ProfileScriptable& PlayerProfile();

/// Adds a square child that shows the player's avatar in its frame, until it is told to show a rival.
ProfileVisualView& AddProfileView(SceneObject& parent, Vector2 position, float size);
/// The same inside a holder that can drop it in from above.
ProfileVisualPresenter& AddProfilePresenter(SceneObject& parent, Vector2 position, float size);
