#pragma once

#include "services/remote/DifficultyConfigs.hpp"
#include "services/remote/FeatureConfigs.hpp"
#include "services/remote/RemoteHolder.hpp"

class PlayerDataHolderScriptable;
class Sprite;

class RemoteHolder_ABTest : public RemoteHolder<ABTestConfig> {};
class RemoteHolder_Match3Factor : public RemoteHolder<Match3FactorConfig> {};
class RemoteHolder_Monetize : public RemoteHolder<MonetizeConfig> {};
class RemoteHolder_PlayerDifficultyStageX : public RemoteHolder<PlayerDifficultyStageConfig> {};
class RemoteHolder_Shop : public RemoteHolder<ShopConfig> {};

class RemoteHolder_Gift : public RemoteHolder<GiftConfig> {
protected:
    void OnChanged() override;
};

class RemoteHolder_Levels : public RemoteHolder<LevelConfig> {
public:
    /// The record's move limit for a level, or else the plain reply's. Without either, `newMoveCount` is 1.
    bool TryGetRemoteLevelMove(int levelNum, int& newMoveCount) const;
};

class RemoteHolder_SmallData : public RemoteHolder<SmallConfig> {
public:
    /// Downloads the start backgrounds that show now or soon, and deletes those that are over.
    void PrefetchBackgroundSprites() const;
    /// The running background that began last among those that are cached. The caller releases it.
    Ref<Sprite> GetActiveBackgroundSprite() const;

protected:
    void OnChanged() override;
};

class RemoteHolder_Update : public RemoteHolder<UpdateConfig> {
public:
    Ref<PlayerDataHolderScriptable> playerDataHolder;

    /// The record's address, or else the game's page in the store.
    std::string GetUpdateUrl() const;
    void CheckUrl() const;
    bool IsOptionalUpdate() const;
    bool IsForcedUpdate() const;

protected:
    void OnChanged() override;

private:
    bool NamesThisVersionOrPlayer(const std::vector<std::string>& list) const;
};
