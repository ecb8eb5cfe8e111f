#pragma once

#include "home/hud/HUDButton.hpp"
#include "platform/text/LocalizedString.hpp"

class Animator;
class Button;
class Image;
class LocalizedText;
class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;
class Text;

namespace HelpLevels {
class HelpLevelsData;
}

/// Opens the play menu. It shows the next level's number, or a call for help when a help level is due.
class HUDButton_Play : public HUDButton {
public:
    Ref<Button> thisButton;
    Ref<Text> levelText;
    Ref<LocalizedText> levelLocalize;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Animator> _animator;
    Ref<Image> buttonImage;
    Ref<Image> buttonInnerImage;
    LocalizedString levelTextFont_normal;
    LocalizedString levelTextFont_help;
    LocalizedString helpString;
    Ref<HelpLevels::HelpLevelsData> _helpLevelsData;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    /// Raised in place of `OnClickEvent`, after the menu has been asked for.
    Event<> OnClickExtraEvent;

    void RefreshGraphic();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnClick();
};
