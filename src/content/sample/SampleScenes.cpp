/*
 * Enters the orchard's builder and the sample levels in the scene registry, and recognises their
 * scenes by name.
 */
#include "content/sample/SampleScenes.hpp"

#include "content/sample/SampleLevels.hpp"
#include "platform/scene/Scenes.hpp"

namespace SampleScenes {

void Register() {
    Scenes::Register(kOrchard, BuildOrchard);
    SampleLevels::Register();
}

bool IsSample(std::string_view sceneName) {
    return sceneName == kOrchard || SampleLevels::IsSample(sceneName);
}

}  // namespace SampleScenes
