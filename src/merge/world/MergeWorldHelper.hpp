#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

class HUDRewardDrop;
class MergeEventHolderSciptable;
class MergeHUD;
class PlayMatch3HolderScriptable;
class PlayerDataHolderScriptable;

/// Opens the home scene: holds touches and menus back while the HUD arrives, and passes on the last level's result.
class MergeWorldHelper : public Component {
public:
    static inline Ref<MergeWorldHelper> Instance;

    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<MergeHUD> mergeHUD;
    Ref<HUDRewardDrop> hudRewardDrop;

    bool CanMenuOpen() const { return canMenuOpen_; }
    void StartSceneTouchBlock();
    void SendLevelResult();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    bool IsInMainScene() const;
    Routine BlockWhileSceneSettles();

    bool canMenuOpen_ = false;
};
