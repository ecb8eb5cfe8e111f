#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/scene/Component.hpp"

class Button;
class Canvas;
class HUDButtonLayout;
class HUDButton_Update;
class MergeEventHolderSciptable;
class MergeLayerHolderScriptable;
class RemoteHolder_Update;

/// Sends the player to the newer version of the game. A forced update cannot be closed.
class MergeMenu_Update : public MergeMenu_Base {
public:
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> _canvas;
    Ref<Button> closeButton;
    Ref<Button> mainButton;
    Ref<RemoteHolder_Update> remoteHolderUpdate;
    Ref<MergeEventHolderSciptable> eventHolder;

    void MenuOpen(bool isForceUpdate);

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;

    bool _isForceUpdate = false;
};

/// Follows the remote update record: a button on the HUD for an optional update, the menu itself for a forced one.
class MenuMaster_Update : public Component {
public:
    /// Optional.
    Ref<HUDButtonLayout> hudButtonLayout;
    Ref<SceneObject> menuParent;
    Ref<HUDButton_Update> hudButtonPref;
    Ref<MergeMenu_Update> menuPref;
    Ref<RemoteHolder_Update> remoteHolderUpdateRemote;

    bool hasUpdate_Optional() const;
    bool hasUpdate_Forced() const;

    void RefreshAll();
    void ActiveOptionalUpdate();
    void ActiveForcedUpdate();
    void CallOpenMenu();

    void HandleCreated() override { RefreshAll(); }
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<HUDButton_Update> currentHUDButton;
    Ref<MergeMenu_Update> currentMenuPref;
};
