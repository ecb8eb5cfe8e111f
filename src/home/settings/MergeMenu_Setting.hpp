/*
 * Declares the settings menu on top of MergeMenu_Base, overriding two hooks for its close button
 * and version text, and the enable and disable handlers for its event subscriptions.
 */
#pragma once

#include "home/queue/MergeMenu_Base.hpp"

class Button;
class MergeEventHolderSciptable;
class PlayerDataHolderScriptable;
class Text;

/// The settings menu. Its buttons look after themselves.
class MergeMenu_Setting : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Text> versionText;
    Ref<PlayerDataHolderScriptable> playerDataHolder;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
};
