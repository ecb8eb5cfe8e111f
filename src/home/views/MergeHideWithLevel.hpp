#pragma once

#include "platform/scene/Component.hpp"

class PlayMatch3HolderScriptable;

struct MergeHUDHideClass {
    int showOnLevel = 0;
    Ref<SceneObject> targetObject;
};

/// Hides the parts of the home scene that the player has not reached yet. It never shows one.
class MergeHideWithLevel : public Component {
public:
    std::vector<MergeHUDHideClass> hideList;
    Ref<PlayMatch3HolderScriptable> playHolder;

    void HandleEnabled() override;
};
