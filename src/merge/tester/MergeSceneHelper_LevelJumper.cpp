/*
 * Moves the player past listed levels. The list comes from the current remote value or from the
 * native remote, and it is applied at start and again whenever one of the three events asks for
 * it. Both ways end in the LevelJump that takes a list.
 */
#include "merge/tester/MergeSceneHelper_LevelJumper.hpp"

#include "home/hud/HUDButton_Play.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "services/remote/FeatureConfigs.hpp"
#include "services/remote/RemoteHolders.hpp"

void MergeSceneHelper_LevelJumper::HandleEnabled() {
    // Wrapped in a lambda because LevelJump is overloaded and its bare address would be ambiguous.
    eventHolder->CallLevelJumpEvent.Add(*this, [this] { LevelJump(); });
    remoteSmallData->OnChangedEvent.Add(*this, [this] { LevelJump(); });
    remoteSmallData->OnNativeRemoteChangeEvent.Add(*this, &MergeSceneHelper_LevelJumper::GetNativeRemote);
}

void MergeSceneHelper_LevelJumper::HandleStarted() {
    LevelJump();
    GetNativeRemote();
}

void MergeSceneHelper_LevelJumper::HandleDisabled() {
    eventHolder->CallLevelJumpEvent.RemoveAll(*this);
    remoteSmallData->OnChangedEvent.RemoveAll(*this);
    remoteSmallData->OnNativeRemoteChangeEvent.RemoveAll(*this);
}

void MergeSceneHelper_LevelJumper::GetNativeRemote() {
    if (SmallConfig config; remoteSmallData->nativeRemote.TryFromRemoteJson(remoteSmallData->Key(), config)) {
        LevelJump(config.levelJumps);
    }
}

void MergeSceneHelper_LevelJumper::LevelJump() {
    LevelJump(remoteSmallData->value.levelJumps);
}

void MergeSceneHelper_LevelJumper::LevelJump(const std::vector<int>& levelJumps) {
    // Counted, for a list of all the repeating levels would otherwise never let go.
    for (std::size_t jumps = 0; jumps < levelJumps.size(); ++jumps) {
        const auto& level = levelList->GetLevelData(playMatch3HolderSo->GetLevelIndex());
        // The index counts from 0 and the list from 1. With {5, 6} and an absolute index of 4,
        // levels 5 and 6 are skipped and the player stands at 7. An empty list skips nothing.
        if (!Lists::Contains(levelJumps, levelList->GetAbsoluteLevelIndex(level) + 1)) {
            return;
        }
        IncreaseLevel();
    }
}

void MergeSceneHelper_LevelJumper::IncreaseLevel() {
    playMatch3HolderSo->IncreaseLevel();
    menuPlay->OnRefreshEvent.Raise();
    hudButtonPlay->RefreshGraphic();
}
