/*
 * Draws the ranking and animates it from the scores last shown, `score2`, to the present ones,
 * `score1`. `SortByScore_Start` must come first, as it creates the rows that the other steps look
 * up. `RankSortAnimation` then updates the rivals, starts the counting and sorts the rows again
 * while it runs.
 */
#include "liveops/ranks/LiveOpsRankManager.hpp"

#include "home/views/Children.hpp"
#include "liveops/race/LiveOpsRankScriptable.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "platform/core/Lists.hpp"
#include "platform/ui/LayoutGroups.hpp"

#include <algorithm>

namespace {

constexpr float kSortInterval = 0.2f;

}  // namespace

void LiveOpsRankManager::SortByScore_Start() {
    CreateRankItems();
    RankItemSort();
}

void LiveOpsRankManager::CreateRankItems() {
    // Rows are made once and reused on later calls. Their number here is just the roster's order,
    // and `RankItemSort` gives them their real rank.
    if (std::exchange(_isCreated, true)) {
        return;
    }
    DestroyChildren(*rankItemParent);
    const auto rewardOf = [race = liveOpsSo](int rank) { return race->TryGetRankReward(rank); };
    for (const LiveOpsParticipant& participant : liveOpsSo->Roster()._roster) {
        _rankItems.push_back(
            rankItemPref->Create(*rankItemParent, participant, Lists::Count(_rankItems) + 1, rewardOf));
    }
}

void LiveOpsRankManager::RankItemSort() {
    // Equals stand as in the roster, which is how the prizes are decided.
    int place = 0;
    for (const LiveOpsParticipant& participant : liveOpsSo->Roster().OrderedBy(&LiveOpsParticipantData::score2)) {
        if (LiveOpsRankItem* row = RowOf(*participant)) {
            row->Object().SetSiblingIndex(place);
            row->SetRank(++place);
        }
    }
}

LiveOpsRankItem* LiveOpsRankManager::RowOf(const LiveOpsParticipantData& participant) const {
    // Matched by `index` and not by address, so a row is found even if the roster holds new
    // objects.
    const auto row = std::ranges::find(_rankItems, participant.index,
                                       [](const auto& item) { return item->GetParticipantData().index; });
    return row == _rankItems.end() ? nullptr : row->Get();
}

void LiveOpsRankManager::RankSortAnimation() {
    RankSortAnimation_Data();
    RestartRoutine(sorting_, KeepSorting());
}

void LiveOpsRankManager::RankSortAnimation_Data() {
    const float progress = liveOpsSo->ProgressTime();
    for (const LiveOpsParticipant& entry : liveOpsSo->Roster()._roster) {
        if (!entry->isPlayer) {
            // An end score of 2000 and a curve value of 0.25 give 500. The player is left out,
            // since that `score1` comes from banked points.
            entry->score1 = liveOpsSo->liveOpsRankSo->GetNewScore(entry->data2, entry->data1, progress);
        }
        if (LiveOpsRankItem* row = RowOf(*entry)) {
            row->UpdateParticipantData(entry);
            // Must run before `score2` is set below, or the row would see no difference and skip
            // the count.
            row->ScoreAnimation(rankAnimationDuration);
        }
        entry->score2 = entry->score1;
    }
    liveOpsSo->SaveRoster();
}

Routine LiveOpsRankManager::KeepSorting() {
    // A duration of 0.5 gives three passes, at 0, 0.2 and 0.4.
    for (float elapsed = 0; elapsed < rankAnimationDuration; elapsed += kSortInterval) {
        Log::Error("RankSortAnimation_IEnum {} {}", elapsed, rankAnimationDuration);
        RankItemSort();
        co_await Seconds(kSortInterval);
    }
}

void LiveOpsRankManager::ShowTopReward() {
    // The rows may just have changed their sibling index, and their heights follow only once the
    // layout is rebuilt.
    Layout::Rebuild(*rankItemParent);
    const auto heightOf = [](const auto& row) { return row->Object().LocalPosition().y; };
    if (!_rankItems.empty()) {
        std::ranges::max(_rankItems, {}, heightOf)->ShowRewardPreview();
    }
}
