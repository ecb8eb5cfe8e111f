#pragma once

#include "platform/scene/Component.hpp"

class PlayMatch3HolderScriptable;
class RemoteHolder_ABTest;
class StoryBoardManager;
class StoryBoardSelection_S01;

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

/// Says when a story is due and what follows its last page.
class StoryBoardExtension : public Component {
public:
    Ref<StoryBoardManager> storyBoardManager;

    virtual void OnFinishStory() {}
    /// Asked of the template.
    virtual bool IsAvailable() const { return false; }

    void HandleCreated() override;
};

/// The opening story, which may end by asking whether to help the dog.
class StoryBoardExtensionS1 : public StoryBoardExtension {
public:
    /// Loaded by the asset's own name, when there is no question.
    Ref<Zyr::ScriptableValue::ScriptableScene> nextScene;
    int showLevel = 0;
    Ref<PlayMatch3HolderScriptable> playMatch3HolderSo;
    Ref<RemoteHolder_ABTest> remoteHolderAbTest;
    Ref<StoryBoardSelection_S01> storyBoardSelection;

    void OnFinishStory() override;
    bool IsAvailable() const override;
};
