#pragma once

#include "framework/screens/UiScreen.hpp"
#include "framework/values/ScriptableValue.hpp"

class Button;
class Image;

namespace HelpLevels {
class HelpLevelsData;
class LevelRunner;
}  // namespace HelpLevels

/// After a lost task: try it again, skip the help level for good, or go home and leave it for later.
class HelpLosingScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    /// Optional: shows first, and leads here when it hides.
    Ref<DrelkAssets::UiScreenSystem::UiScreen> beforeScreen;
    Ref<HelpLevels::HelpLevelsData> data;
    Ref<Image> levelBanner;
    Ref<Button> retryButton;
    Ref<Button> skipButton;
    Ref<Button> closeButton;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;

    void HandleCreated() override;

private:
    void OnLosing();
    void Ask();
    /// Only the first answer of a showing counts, not one given while the screen fades.
    bool TryTakeAnswer() { return !std::exchange(isAnswered_, true); }
    void OnRetryButtonClicked();
    void OnSkipButtonClicked();
    void OnCloseButtonClicked();

    Ref<HelpLevels::LevelRunner> levelRunner;
    bool isAnswered_ = false;
};
