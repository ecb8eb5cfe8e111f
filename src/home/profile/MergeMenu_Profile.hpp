#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/scene/Component.hpp"

class Button;
class Image;
class MergeEventHolderSciptable;
class MergeMenu_ProfileHelper;
class MergeMenu_ProfileTabBase;
class Sprite;
class Text;

/// A tab of the profile menu, which shows its page while it is the selected one.
class MergeMenu_ProfileButtonTab : public Component {
public:
    Ref<Button> mainButton;
    Ref<Image> buttonImage;
    /// Not selected, selected.
    std::vector<Ref<Sprite>> buttonSprites;
    Ref<MergeMenu_ProfileTabBase> tab;

    void SetData(int position, std::function<void(int)> onClickAction);
    void RefreshGraphic(int indexSelected);

    void HandleCreated() override;

private:
    int index = 0;
    std::function<void(int)> OnClickAction;
};

/// Lets the player choose an avatar, a frame and a name.
class MergeMenu_Profile : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    std::vector<Ref<MergeMenu_ProfileButtonTab>> buttonTabs;
    Ref<Text> nameText;
    Ref<MergeMenu_ProfileHelper> profileHelper;

    void MenuClose();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void SelectTab(int index);
};
