/*
 * Takes the player from launch to the first real scene. HandleStarted prepares what is on screen,
 * tells the player data that the game has started, and hands the loading scene the target picked
 * by ChooseNextScene. That choice rests on stored progress, a remote switch and the player's story
 * answer. On an install's first run it also grants the starting resources.
 */
#include "home/startup/StartupSceneManager.hpp"

#include "home/loading/LoadingScene.hpp"
#include "home/startup/LogInFadeIn.hpp"
#include "home/startup/StartupScene_Graphic.hpp"
#include "home/startup/StartupScene_Notification.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/Localization.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

void StartupSceneManager::HandleStarted() {
    logInFadeIn->Activation();
    startupSceneGraphic->RefreshGraphic();
    startupSceneNotification->AskForNotif();
    playerDataHolder->OnGameStart();
    _loadingScene->ForceSceneActivation(ChooseNextScene(), /*isFadeIn=*/false);
    // The flag is still false only until WelcomeNewInstall has run once.
    if (!saveBool_startedLoadingOnce->boolValue()) {
        WelcomeNewInstall();
    }
}

// A due story comes before the help level, and home is the fallback. The result refers to an asset
// held by this component, not to a copy.
const StartupSceneManager::SceneValue& StartupSceneManager::ChooseNextScene() const {
    if (storyBoardSo->IsFirstStoryAvailable()) {
        return *storyScene;
    }
    return OpensWithHelpLevel() ? *helpScene : *mainScene;
}

bool StartupSceneManager::OpensWithHelpLevel() const {
    const bool hasHelp = _helpLevelsData->HasHelpLevel();
    // The checks stop at the first that fails, so the remote switch and the story answer are read
    // only on level 1. The answer defaults to yes, so a player who was never asked passes that
    // check too.
    const bool opens = hasHelp && playMatch3Holder->GetLevelNum() == 1 && remoteHolderABTest->Value().activeDogHelp &&
                       storyBoardSo->IsChoiceHelpDog();
    Log::Info(">>> DevLog: is help level hasHelp.{} {}", hasHelp, opens);
    return opens;
}

void StartupSceneManager::WelcomeNewInstall() {
    resourceHolder->AddAmount(ShopEnum::Gem, resourceHolder->startResourceGem, 0);
    resourceHolder->AddAmount(ShopEnum::Coin, resourceHolder->startResourceCoin, 0);
    AnalyticsManager::TrackDesignEvent("First_Open");
    AnalyticsManager::TrackDesignEvent("Language:FirstStart:" + Localization::CurrentLanguage());
    // Raising the flag keeps the gems and coins from being granted again at the next start.
    saveBool_startedLoadingOnce->SetBoolValue(true);
}
