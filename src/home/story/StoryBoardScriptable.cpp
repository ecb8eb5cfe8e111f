/*
 * Answers which story is due by asking the extensions, and keeps the help-the-dog choice in a
 * stored preference. The start-up scene and the story scene both read from here.
 */
#include "home/story/StoryBoardScriptable.hpp"

#include "framework/prefs/PrefBool.hpp"
#include "home/story/StoryBoardExtension.hpp"

#include <algorithm>

namespace {

PrefBool& HelpDogChoice() {
    // The second argument is the value until an answer is stored.
    return PrefBool::Get("StoryBoardChoiceHelpDog", true);
}

}  // namespace

bool StoryBoardScriptable::IsFirstStoryAvailable() const {
    return firstStoryBoardExtenstion->IsAvailable();
}

bool StoryBoardScriptable::IsStoryAvailable(Ref<StoryBoardExtension>& story) const {
    // The order of the list is the priority: when two stories are due, the earlier one wins.
    const auto due = std::ranges::find_if(storyBoardExtensions, [](const auto& each) { return each->IsAvailable(); });
    // The caller's reference is cleared when none is due, so no old value is left in it.
    story = due == storyBoardExtensions.end() ? nullptr : *due;
    return story != nullptr;
}

bool StoryBoardScriptable::IsChoiceHelpDog() const {
    return HelpDogChoice().Value();
}

void StoryBoardScriptable::SetIsChoiceHelpDog(bool helps) {
    HelpDogChoice().SetValue(helps);
}
