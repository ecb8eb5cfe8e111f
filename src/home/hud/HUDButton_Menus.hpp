#pragma once

#include "home/hud/HUDButton.hpp"

class BadgeMarker;
class Button;
class MergeEventHolderSciptable;
class MergeItemHolderScriptable;
class PermissionConditionScriptable;

// The HUD buttons that do little more than ask for a menu.

/// Its badge shows while a gift waits in the collection book.
class HUDButton_Collection : public HUDButton {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Button> thisButton;
    Ref<BadgeMarker> badgeMarker;
    Ref<MergeItemHolderScriptable> itemHolder;

    void OnClickButton() override;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RefreshBadge();
};

class HUDButton_Profile : public HUDButton {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Button> thisButton;

    void OnClickButton() override;

    void HandleCreated() override { ListenTo(*thisButton); }
};

class HUDButton_Settings : public HUDButton {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Button> thisButton;

    void OnClickButton() override;

    void HandleCreated() override { ListenTo(*thisButton); }
};

/// Its badge shows while the free chest can be taken.
class HUDButton_Shop : public HUDButton {
public:
    Ref<Button> _button;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<BadgeMarker> badgeMarker;
    Ref<PermissionConditionScriptable> permissionFreeChest;

    void OnClickButton() override;

    void HandleCreated() override;

private:
    void RefreshBadge();
};

/// Joins the HUD while a newer version of the game is on offer.
class HUDButton_Update : public HUDButton {
public:
    Event<> OpenMenuAction;
    Ref<Button> thisButton;

    static HUDButton_Update& Create(const HUDButton_Update& buttonTemplate, SceneObject* parent, Action openMenuAction);

    void OnClickButton() override;

    void HandleCreated() override { ListenTo(*thisButton); }
};
