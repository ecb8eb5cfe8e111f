#pragma once

#include "home/queue/MergeMenu_Base.hpp"

class Button;
class HUDButton_Chest;
class MergeEventHolderSciptable;
class MergeMenu_Play;
class SaveIntScriptable;

/// Tells a player who has no chest left that winning a level earns one.
class MergeMenu_Chest : public MergeMenu_Base {
public:
    Ref<HUDButton_Chest> hudButtonChest;
    Ref<Button> playButton;
    Ref<Button> closeButton;
    Ref<MergeMenu_Play> menuPlay;
    Ref<SaveIntScriptable> saveIntChest;
    Ref<MergeEventHolderSciptable> eventHolder;

private:
    void AwakeExtra() override;
};
