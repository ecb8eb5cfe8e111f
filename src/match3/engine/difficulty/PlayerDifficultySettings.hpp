#pragma once

#include "platform/scene/Assets.hpp"
#include "services/remote/DifficultyConfigs.hpp"

class RemoteHolder_PlayerDifficultyStageX;

/// Chooses the stage of the remote difficulty tuning that applies to a level.
class PlayerDifficultySettings : public Asset {
public:
    Ref<RemoteHolder_PlayerDifficultyStageX> stage1;
    Ref<RemoteHolder_PlayerDifficultyStageX> stage2;
    Ref<RemoteHolder_PlayerDifficultyStageX> stage3;

    /// The stage that began last at or before this level; plain defaults when none has begun.
    const PlayerDifficultyStageConfig& GetSettings(int playerLevel) const;

private:
    const PlayerDifficultyStageConfig fallback;
};
