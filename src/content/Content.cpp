#include "content/Content.hpp"

#include "content/SceneNames.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

/// The first scene is the one that the game starts in.
void RegisterScenes() {}

void PublishAssets() {}

void RegisterLoadHooks() {}

}  // namespace

void RegisterContent() {
    RegisterScenes();
    PublishAssets();
    RegisterLoadHooks();
}
