#pragma once

#include "platform/scene/Component.hpp"

class BoosterBase;
class Button;
class Image;
class LocalizationParameters;
class Text;
namespace DrelkAssets::UiScreenSystem {
class UiScreen;
}

/// A booster's button under the board: locked, free, counted, or to be bought.
class BoosterButton final : public Component {
public:
    /// Lets a tutorial show the button otherwise than the level number says.
    enum class DisplayStateEnum { BoosterDefault = 0, Locked = 1, Unlocked = 2 };

    Ref<BoosterBase> booster;

    Ref<SceneObject> lockedGroup;
    Ref<Button> lockedButton;
    /// Tells at which "LEVEL" the booster opens.
    Ref<DrelkAssets::UiScreenSystem::UiScreen> lockedToast;
    Ref<LocalizationParameters> lockedToastParamsManager;

    Ref<SceneObject> unlockedGroup;
    Ref<Button> unlockedButton;
    Ref<Image> icon;
    Ref<SceneObject> countGroup;
    Ref<Text> countText;
    Ref<SceneObject> buyGroup;
    Ref<SceneObject> freeGroup;

    DisplayStateEnum DisplayState() const { return _displayState; }
    void SetDisplayState(DisplayStateEnum state);

    void InitializeUI();
    void UpdateUI();
    void UpdateUnlockedUI();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void LockedButtonClickedEventHandler();
    void UnlockedButtonClickedEventHandler();

    DisplayStateEnum _displayState = DisplayStateEnum::BoosterDefault;
};
