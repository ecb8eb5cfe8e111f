/*
 * Decides whether the opening story is due and where the player goes after it. The availability
 * check runs on templates, while the finish handler runs on the created story.
 */
#include "home/story/StoryBoardExtension.hpp"

#include "framework/values/ScriptableValue.hpp"
#include "home/story/StoryBoardManager.hpp"
#include "home/story/StoryBoardSelection_S01.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/remote/RemoteHolders.hpp"

void StoryBoardExtension::HandleCreated() {
    // The base method is registered, but the call is virtual, so a derived story's own
    // OnFinishStory runs.
    storyBoardManager->OnFinishStoryEvent.Add(*this, &StoryBoardExtension::OnFinishStory);
}

bool StoryBoardExtensionS1::IsAvailable() const {
    constexpr int kTooLateLevel = 4;
    const int level = playMatch3HolderSo->GetLevelNum();
    // With a showLevel of 1, the story is due on levels 1 to 3 and is skipped from level 4 on,
    // even if it was never seen.
    return !storyBoardManager->HasSeen() && level >= showLevel && level < kTooLateLevel;
}

void StoryBoardExtensionS1::OnFinishStory() {
    if (remoteHolderAbTest->Value().activeStartStoryChoice) {
        storyBoardSelection->Create(&Object());
    } else {
        Scenes::Load(nextScene->Name());
    }
}
