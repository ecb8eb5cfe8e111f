/*
 * Declares the component that holds the start-up scene's parts together with the data used to pick
 * the next scene; HandleStarted is its one entry point, and the private methods are steps of it.
 */
#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

class LoadingScene;
class LogInFadeIn;
class PlayMatch3HolderScriptable;
class PlayerDataHolderScriptable;
class RemoteHolder_ABTest;
class ResourceHolderScriptable;
class SaveBoolScriptable;
class SceneValue;
class StartupScene_Graphic;
class StartupScene_Notification;
class StoryBoardScriptable;

namespace HelpLevels {
class HelpLevelsData;
}

/// Runs the game's first scene: dresses it, begins the run's bookkeeping, and loads the story, a help level or home.
class StartupSceneManager : public Component {
public:
    using SceneValue = Zyr::ScriptableValue::ScriptableScene;

    Ref<StartupScene_Graphic> startupSceneGraphic;
    Ref<StartupScene_Notification> startupSceneNotification;
    Ref<HelpLevels::HelpLevelsData> _helpLevelsData;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<LoadingScene> _loadingScene;
    // The fallback when neither the first story nor the help level is due.
    Ref<SceneValue> mainScene;
    // Loaded only while the player is on level 1 and OpensWithHelpLevel agrees.
    Ref<SceneValue> helpScene;
    Ref<SceneValue> storyScene;
    // Asked twice: whether the first story is due, and whether the player chose to help the dog.
    Ref<StoryBoardScriptable> storyBoardSo;
    // Also supplies the starting amounts of gems and coins.
    Ref<ResourceHolderScriptable> resourceHolder;
    /// Whether this install has run before.
    Ref<SaveBoolScriptable> saveBool_startedLoadingOnce;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<LogInFadeIn> logInFadeIn;
    // Its activeDogHelp switch can keep the help level from opening.
    Ref<RemoteHolder_ABTest> remoteHolderABTest;

    void HandleStarted() override;

private:
    const SceneValue& ChooseNextScene() const;
    bool OpensWithHelpLevel() const;
    void WelcomeNewInstall();
};
