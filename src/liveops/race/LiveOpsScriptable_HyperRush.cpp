/*
 * Keeps the race's rules and results: the score table, the roster with its rivals, and the points
 * on their way from a won level. `LevelScore` is filled by a win and emptied by `BankLevelScore`.
 * Rivals get only an end score and a curve here, from which `LiveOpsRankManager` works out their
 * present score.
 */
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"

#include "liveops/race/LiveOpsMaster_HyperRush.hpp"
#include "liveops/race/LiveOpsRankScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"
#include "services/remote/RemoteHolders.hpp"

#include <algorithm>

namespace {

// One rival is the favourite, and the others end below it.
constexpr int kLowestEndScore = 833;
constexpr int kFavouriteEndScore = 2500;
constexpr int kEndScoreLimit = 3000;

}  // namespace

bool LiveOpsHyperRushScore::Matches(ShopEnum type1, ShopEnum type2) const {
    if (type2 == LiveOpsScriptable_HyperRush::kAlone) {
        return types == std::vector{type1};
    }
    if (type1 == type2) {
        // Compared as a whole, because the test below would let a row of rocket and bomb match two
        // rockets.
        return types == std::vector{type1, type1};
    }
    // Either order will do: a row of rocket and bomb also matches bomb and rocket.
    return Lists::Contains(types, type1) && Lists::Contains(types, type2);
}

int LiveOpsScriptable_HyperRush::GetScore(ShopEnum type1, ShopEnum type2) const {
    const auto row = std::ranges::find_if(powerUpScores, [=](const auto& each) { return each.Matches(type1, type2); });
    return row == powerUpScores.end() ? 1 : row->score;
}

void LiveOpsScriptable_HyperRush::BankLevelScore() {
    // The exchange empties `LevelScore`, so 40 points on top of 100 give 140, and a second call
    // adds 0.
    Roster().Player()->score1 += std::exchange(LevelScore, 0);
    SaveRoster();
}

const LiveOpsRankRewardData* LiveOpsScriptable_HyperRush::TryGetRankReward(int rankNum) const {
    return LiveOpsRankRewardData::Find(rankRewards, rankNum);
}

void LiveOpsScriptable_HyperRush::OnFakeResultUpdate() {
    if (auto* master = TesterMaster<LiveOpsMaster_HyperRush>()) {
        master->OnFakeResultUpdate({});
    }
}

int LiveOpsScriptable_HyperRush::levelUnlock() const {
    return remoteABTestSo->Value().liveOpsStartLevelHyperRush;
}

LiveOpsParticipantRoster LiveOpsScriptable_HyperRush::CreateRoster() const {
    LiveOpsParticipantRoster roster = DrawParticipants(participantCountTotal);
    RosterSpecification(roster);
    return roster;
}

void LiveOpsScriptable_HyperRush::RosterSpecification(LiveOpsParticipantRoster& roster) const {
    for (const LiveOpsParticipant& rival : roster._roster) {
        if (!rival->isPlayer) {
            // The upper bound is left out, so the favourite ends at 2500 to 2999 and the others at
            // 833 to 2499, and they cannot tie.
            rival->data1 = rival->index == 1 ? Random::Range(kFavouriteEndScore, kEndScoreLimit)
                                             : Random::Range(kLowestEndScore, kFavouriteEndScore);
            rival->data2 = liveOpsRankSo->GetRandomCurveIndex();
        }
    }
    roster.Shuffle();
    // Done after the shuffle, which could move the player away again. Equal scores keep the
    // roster's order, so the last entry loses ties.
    roster.ChangePlayerIndex(Lists::Count(roster._roster) - 1);
}

void LiveOpsScriptable_HyperRush::OnCallActiveState() {
    LevelScore = 0;
    EraseSaved();
}

std::string LiveOpsScriptable_HyperRush::FinishMessage() {
    const auto ranking = Roster().OrderedBy(&LiveOpsParticipantData::score1);
    return fmt::format("playerRank.{}_playerScore.{}_scoreRank1.{}_scoreRank2.{}", PlayerRank(),
                       Roster().Player()->score1, ranking[0]->score1, ranking.size() > 1 ? ranking[1]->score1 : 0);
}
