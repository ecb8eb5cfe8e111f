#pragma once

#include "platform/core/Ref.hpp"

#include <vector>

class LoseConfirmationPrompt;
class LoseConfirmationPromptData;
class LoseConfirmationPromptDataProvider;
class SceneObject;

/// A screen's way through the warnings that come before a loss, one panel at a time.
class LoseConfirmationChain {
public:
    /// Goes back to before the first of the warnings that apply now.
    void Restart(const LoseConfirmationPromptDataProvider& provider);
    /// Replaces the panel on show by the next one. False, and no change, when there is none.
    bool TryShowNext(SceneObject& parent);

private:
    void TakeDown();

    std::vector<Ref<LoseConfirmationPromptData>> promptDatas;
    int currentPromptIndex = -1;
    Ref<LoseConfirmationPrompt> currentPrompt;
};
