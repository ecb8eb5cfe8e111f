#pragma once

#include "home/hud/HUDButton_Play.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class LevelList;
class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;
class RemoteHolder_SmallData;

/// Skips the levels that the remote configuration lists.
class MergeSceneHelper_LevelJumper : public Component {
public:
    Ref<RemoteHolder_SmallData> remoteSmallData;
    Ref<PlayMatch3HolderScriptable> playMatch3HolderSo;
    Ref<LevelList> levelList;
    Ref<MergeMenu_Play> menuPlay;
    Ref<HUDButton_Play> hudButtonPlay;
    Ref<MergeEventHolderSciptable> eventHolder;

    void IncreaseLevel();
    void LevelJump();
    /// `levelJumps` holds absolute level numbers, so a repeating level is skipped in every round.
    void LevelJump(const std::vector<int>& levelJumps);
    void GetNativeRemote();

    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleDisabled() override;
};
