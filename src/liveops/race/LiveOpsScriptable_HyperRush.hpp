#pragma once

#include "liveops/common/LiveOpsScriptable.hpp"
#include "liveops/ranks/LiveOpsRankRewardData.hpp"

class LiveOpsRankScriptable;
class RemoteHolder_ABTest;

/// The points for firing one kind of powerup, or the combo of two.
struct LiveOpsHyperRushScore {
    std::vector<ShopEnum> types;
    int score = 0;

    bool Matches(ShopEnum type1, ShopEnum type2) const;
};

/// The race: powerups fired in won levels earn points, and when the time is up the ranks are paid. A rival's `data1` is
/// the score that it will end with, and its `data2` the curve that takes it there.
class LiveOpsScriptable_HyperRush final : public LiveOpsScriptableBase<LiveOpsScriptable_HyperRush> {
public:
    /// Stands for the missing second kind of a powerup that fires alone.
    static constexpr ShopEnum kAlone = ShopEnum::Gem;

    Ref<RemoteHolder_ABTest> remoteABTestSo;
    int participantCountTotal = 5;
    std::vector<LiveOpsHyperRushScore> powerUpScores;
    /// The points of the level just won, on their way to the home scene.
    int LevelScore = 0;
    std::vector<LiveOpsRankRewardData> rankRewards;
    Ref<Sprite> scoreIconSprite;
    Ref<LiveOpsRankScriptable> liveOpsRankSo;

    bool IsActiveState() const { return CompareCurrentState(LiveOpsState::Active); }
    bool CanShowHud() const override { return !CompareCurrentState(LiveOpsState::Hidden); }
    void EraseSaved() override { EraseRoster(); }

    /// 1 for what the table does not list.
    int GetScore(ShopEnum type1, ShopEnum type2) const;
    /// Moves `LevelScore` to the player's entry.
    void BankLevelScore();
    int PlayerRank() { return GetRankNum_byScore(*Roster().Player(), /*byFinalScore=*/true); }
    const LiveOpsRankRewardData* TryGetRankReward(int rankNum) const;

    /// For testers.
    void OnFakeResultUpdate();

private:
    int levelUnlock() const override;
    LiveOpsParticipantRoster CreateRoster() const override;
    void RosterSpecification(LiveOpsParticipantRoster& roster) const;
    void OnCallActiveState() override;
    std::string FinishMessage() override;
};
