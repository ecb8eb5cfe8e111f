/*
 * Puts the closing question of the opening story to the player. Two buttons lead to the same
 * Answer method with opposite values; it reports the choice, stores it and loads the next scene.
 */
#include "home/story/StoryBoardSelection_S01.hpp"

#include "framework/values/ScriptableValue.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/analytics/AnalyticsManager.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

StoryBoardSelection_S01& StoryBoardSelection_S01::Create(SceneObject* parent) const {
    return Instantiate(*this, parent);
}

void StoryBoardSelection_S01::HandleStarted() {
    // The extra argument is handed to Answer on a click: right means no, left means yes.
    rightButton->onClick.Add(*this, &StoryBoardSelection_S01::Answer, false);
    leftButton->onClick.Add(*this, &StoryBoardSelection_S01::Answer, true);
    mainCanvas->sortingOrder = layerHolderSo->layerStorySelection;
    AnalyticsManager::TrackDesignEvent(showEventString());
    Log::Info("StoryBoardSelection_S01 showEvent: {}", showEventString());
}

void StoryBoardSelection_S01::Answer(bool helpsDog) {
    // With an eventString of "S01", helping the dog reports "S01_helpdog".
    const std::string answer = helpsDog ? leftEventString() : rightEventString();
    AnalyticsManager::TrackDesignEvent(answer);
    Log::Info("StoryBoardSelection_S01 event: {}", answer);
    // Stored before the load, because the start-up code reads this choice when it decides on the
    // help level.
    storyBoardSo->SetIsChoiceHelpDog(helpsDog);
    LoadingSceneHelper::Load(*startScene);
}
