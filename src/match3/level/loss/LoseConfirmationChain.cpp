/*
 * Keeps its own filtered copy of the provider's warnings and an index into it, and swaps one panel
 * for the next as the caller steps through.
 */
#include "match3/level/loss/LoseConfirmationChain.hpp"

#include "match3/level/loss/LoseConfirmationPrompt.hpp"
#include "match3/level/loss/LoseConfirmationPromptData.hpp"
#include "platform/core/Lists.hpp"

void LoseConfirmationChain::Restart(const LoseConfirmationPromptDataProvider& provider) {
    promptDatas = provider.GetPromptDatas();
    std::erase_if(promptDatas, [](const auto& data) { return !data->CanShow(); });
    // One before the first entry, so the next TryShowNext takes index 0.
    currentPromptIndex = -1;
    TakeDown();
}

bool LoseConfirmationChain::TryShowNext(SceneObject& parent) {
    if (!Lists::HasIndex(promptDatas, currentPromptIndex + 1)) {
        return false;
    }
    TakeDown();
    currentPrompt = promptDatas[++currentPromptIndex]->GetTemplate().Create(parent);
    return true;
}

void LoseConfirmationChain::TakeDown() {
    // The field is emptied first, so a repeated call does nothing.
    if (const auto prompt = std::exchange(currentPrompt, nullptr)) {
        prompt->Object().SetActive(false);
    }
}
