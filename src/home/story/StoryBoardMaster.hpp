#pragma once

#include "platform/scene/Component.hpp"

class StoryBoardScriptable;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// Puts the story that is due on the story scene's stage.
class StoryBoardMaster : public Component {
public:
    Ref<StoryBoardScriptable> storyBoardSo;
    Ref<SceneObject> storyParent;

    void HandleStarted() override;
};

/// Loops the story's music for as long as the scene lasts.
class StoryBoardSceneManager : public Component {
public:
    Ref<DrelkAssets::Audio::ScriptableAudio> audioSimpleMusic;

    void HandleStarted() override;
};
