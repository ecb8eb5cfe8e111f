/*
 * Keeps the road's progress as two saved numbers, the stage reached and the participants left,
 * beside the shown copies that the menu draws from. ReachNextStage changes only the saved pair,
 * and MarkProgressAsShown copies it over, so any difference between them is what the menu has yet
 * to play.
 */
#include "liveops/road/LiveOpsScriptable_VictoryRoad.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "liveops/road/LiveOpsMaster_VictoryRoad.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/remote/RemoteHolders.hpp"

PrefInt& LiveOpsScriptable_VictoryRoad::SavedRemainCount() const {
    // Until a first stage is reached, nothing is saved and the full count is read.
    return PrefInt::Get(liveOpsId + "_ParticipantRemainCount", participantCountTotal);
}

PrefInt& LiveOpsScriptable_VictoryRoad::SavedStageNumber() const {
    return PrefInt::Get(liveOpsId + "_StageNumberReached");
}

int LiveOpsScriptable_VictoryRoad::ParticipantRemainCount() const {
    return SavedRemainCount().Value();
}

int LiveOpsScriptable_VictoryRoad::StageNumberReached() const {
    // Play never goes back past the start, so a stage before it comes from a damaged save.
    const int stage = SavedStageNumber().Value();
    if (stage < 0) {
        Log::Error("The stage saved for {} is damaged and reads as the start: {}", liveOpsId, stage);
        // Only the reading is corrected; the saved number stays until the next stage or an erase
        // replaces it.
        return 0;
    }
    return stage;
}

int LiveOpsScriptable_VictoryRoad::FinalReward() const {
    // The share is cut to a whole number: a prize of 1000 among 7 would give 142. The lower limit
    // of 1 prevents a division by zero.
    return kGrandPrize / std::max(ParticipantRemainCount(), 1);
}

bool LiveOpsScriptable_VictoryRoad::CanShowHud() const {
    using enum LiveOpsState;
    const LiveOpsState state = CurrentState();
    // Wider than the check of the road's own button, which leaves out Available.
    return state == Available || state == Active || state == Finished;
}

void LiveOpsScriptable_VictoryRoad::ReachNextStage() {
    const int stage = StageNumberReached() + 1;
    // Read before anything is saved: a stage without an entry throws here and leaves both numbers
    // as they were. Entry 0 is not used, since the stage is at least 1.
    const Vector2 range = participantRemainChances.at(stage);
    SavedStageNumber().SetValue(stage);
    // The drawn number is the remaining count itself, not a share of the earlier count, so the
    // entries alone decide how the crowd shrinks. A draw of 41.9 saves 41.
    SavedRemainCount().SetValue(Math::TruncateToInt(Random::Range(range.y, range.x)));
    SaveStore().FlushAtFrameEnd();
}

void LiveOpsScriptable_VictoryRoad::MarkProgressAsShown() {
    participantCountShow = ParticipantRemainCount();
    stageNumberShow = StageNumberReached();
}

int LiveOpsScriptable_VictoryRoad::levelUnlock() const {
    return remoteABTestSo->Value().liveOpsStartLevelVictoryRoad;
}

void LiveOpsScriptable_VictoryRoad::EraseSaved() {
    SavedRemainCount().Erase();
    SavedStageNumber().Erase();
    EraseRoster();
}

void LiveOpsScriptable_VictoryRoad::OnCallActiveState() {
    EraseSaved();
    // Has to follow the erase, or the shown values would be those of the previous road.
    MarkProgressAsShown();
}

std::string LiveOpsScriptable_VictoryRoad::FinishMessage() {
    return fmt::format("stageReached.{}_gemReward.{}", StageNumberReached(), IsLastStage() ? FinalReward() : 0);
}

// Reaches the master's TakeResult directly, so unlike a played level it is not held back when the
// road is not Active.
void LiveOpsScriptable_VictoryRoad::OnFakeResultUpdate() {
    if (auto* master = TesterMaster<LiveOpsMaster_VictoryRoad>()) {
        master->OnFakeResultUpdate({.isWin = isFakeWin});
    }
}

void LiveOpsScriptable_VictoryRoad::FakeStartAgain_OnPlay() {
    FinishEarlier(TimeSpan::FromDays(3));
    ChangeState(LiveOpsState::Hidden);
    FakeStartMinusDay();
}
