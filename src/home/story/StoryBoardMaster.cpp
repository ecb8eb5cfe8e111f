/*
 * Starts the story scene: one component creates the first story that is due, the other plays the
 * music. If no story is due, the stage is left as it is.
 */
#include "home/story/StoryBoardMaster.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "home/story/StoryBoardExtension.hpp"
#include "home/story/StoryBoardManager.hpp"
#include "home/story/StoryBoardScriptable.hpp"
#include "home/views/Children.hpp"

void StoryBoardMaster::HandleStarted() {
    if (Ref<StoryBoardExtension> story; storyBoardSo->IsStoryAvailable(story)) {
        // Clears whatever the stage held, so the new story stands there alone.
        DestroyChildren(*storyParent);
        story->storyBoardManager->Create(storyParent.Get());
    }
}

void StoryBoardSceneManager::HandleStarted() {
    audioSimpleMusic->Play_Flat_Loop(Object());
}
