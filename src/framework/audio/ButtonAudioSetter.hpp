#pragma once

#include "platform/scene/Component.hpp"

#include <unordered_map>
#include <unordered_set>

class Button;

namespace DrelkAssets::Audio {

class ScriptableAudio;

/// Plays the click whenever a finger comes down and lifts on one button, in every scene, without the buttons knowing.
class ButtonAudioSetter : public Component {
public:
    static constexpr std::string_view kTemplateName = "ButtonAudioSetter";

    Ref<ScriptableAudio> audio;

    /// Instantiates the published template. Once a run is enough.
    static void CreateInstance();

    void HandleStarted() override;
    void HandleFrame() override;

private:
    void SetUpForScene();
    /// The button that an object is, or is part of.
    Button* ButtonOf(SceneObject* object);

    std::unordered_map<Ref<SceneObject>, Ref<Button>> buttonObjects;
    std::unordered_set<Ref<SceneObject>> nonButtonObjects;
};

}  // namespace DrelkAssets::Audio
