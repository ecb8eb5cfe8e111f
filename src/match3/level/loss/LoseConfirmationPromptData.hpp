#pragma once

#include "match3/engine/magic-book/MagicBookData.hpp"
#include "platform/scene/Assets.hpp"

#include <vector>

class LoseConfirmationPrompt;

/// Says whether one warning applies to a player who is about to give up, and which panel shows it.
class LoseConfirmationPromptData : public Asset {
public:
    virtual bool CanShow() const = 0;
    virtual LoseConfirmationPrompt& GetTemplate() const = 0;
};

class LoseConfirmationPromptData_SingleTemplate : public LoseConfirmationPromptData {
public:
    Ref<LoseConfirmationPrompt> promptTemplate;

    LoseConfirmationPrompt& GetTemplate() const override { return *promptTemplate; }
};

class LoseConfirmationPromptData_Heart final : public LoseConfirmationPromptData_SingleTemplate {
public:
    bool CanShow() const override { return true; }
};

class LoseConfirmationPromptData_MagicBook final : public LoseConfirmationPromptData_SingleTemplate {
public:
    Ref<MagicBookData> magicBookData;

    bool CanShow() const override { return magicBookData->IsActive(); }
};

/// The warnings that may apply, in the order in which they are shown.
class LoseConfirmationPromptDataProvider : public Asset {
public:
    virtual const std::vector<Ref<LoseConfirmationPromptData>>& GetPromptDatas() const = 0;
};

class LoseConfirmationPromptDataProvider_List final : public LoseConfirmationPromptDataProvider {
public:
    std::vector<Ref<LoseConfirmationPromptData>> promptDatas;

    const std::vector<Ref<LoseConfirmationPromptData>>& GetPromptDatas() const override { return promptDatas; }
};
