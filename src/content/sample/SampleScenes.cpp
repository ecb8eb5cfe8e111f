#include "content/sample/SampleScenes.hpp"

#include "platform/scene/Scenes.hpp"

namespace SampleScenes {

void Register() {
    Scenes::Register(kOrchard, BuildOrchard);
}

bool IsSample(std::string_view sceneName) {
    return sceneName == kOrchard;
}

}  // namespace SampleScenes
