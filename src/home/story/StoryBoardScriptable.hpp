#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"

class StoryBoardExtension;

/// The game's stories, by the extensions on their templates, and the player's answer to the first one.
class StoryBoardScriptable : public Asset {
public:
    /// The start-up scene asks only this one, so it belongs in the list as well.
    Ref<StoryBoardExtension> firstStoryBoardExtenstion;
    std::vector<Ref<StoryBoardExtension>> storyBoardExtensions;

    bool IsFirstStoryAvailable() const;
    /// Gives the first story of the list that is due.
    bool IsStoryAvailable(Ref<StoryBoardExtension>& story) const;

    /// Whether the player wants to help the dog first; yes until they say otherwise.
    bool IsChoiceHelpDog() const;
    void SetIsChoiceHelpDog(bool helps);
};
