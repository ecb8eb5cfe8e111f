/*
 * Splits the testers' panel into two components that share no state: one decides who may open it,
 * the other acts on the player's resources. Their references have to be set before HandleCreated,
 * which uses them without a check.
 */
#pragma once

#include "home/hud/HUDButton_Chest.hpp"
#include "platform/scene/Component.hpp"

class Button;
class Canvas;
class HeartCalculatorScriptable;
class MergeEventHolderSciptable;
class MergeLayerHolderScriptable;
class PlayerDataHolderScriptable;
class ProfileScriptable;
class RemoteHolder_SmallData;
class ResourceHolderScriptable;

/// The testers' panel. Its button shows only to a player whose uid and profile name the remote configuration lists.
class MergeTester : public Component {
public:
    // Switched on and off by buttonActication, according to its own active flag.
    Ref<SceneObject> menuObject;
    Ref<Button> buttonActication;
    Ref<Canvas> _canvas;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<MergeEventHolderSciptable> eventHolder;
    // Its managerKey is the text in which the uid and the name are looked up.
    Ref<RemoteHolder_SmallData> remoteSmallData;
    Ref<ProfileScriptable> profileSo;
    Ref<PlayerDataHolderScriptable> playerDataHolderSo;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool IsPlayerListed() const;
};

/// The panel's buttons that give and take resources.
class MergeTester_AddResource : public Component {
public:
    Ref<Button> buttonAddGem_small;
    Ref<Button> buttonAddGem_big;
    Ref<Button> buttonAddCoin_small;
    Ref<Button> buttonAddCoin_big;
    Ref<Button> buttonAddChest_small;
    Ref<Button> buttonAddChest_big;
    Ref<Button> buttonAddHeart;
    Ref<Button> buttonRemoveHeart;
    // Chests are added through this button and not through resourceHolder.
    Ref<HUDButton_Chest> _hudButtonChest;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<HeartCalculatorScriptable> heartCalculator;

    void HandleCreated() override;
};
