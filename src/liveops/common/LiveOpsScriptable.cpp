/*
 * Keeps a timed event's state, start, finish and participants in the saved store, so that they
 * outlast a scene or a restart. A state change is written first, then sets the clock if the event
 * has just become active, and last tells the listeners. Joining takes that same path before it
 * hands over to the subclass. The roster is held in memory after its first read, and edits to it
 * have to be saved explicitly. The tester methods shift the saved times and leave the state alone.
 */
#include "liveops/common/LiveOpsScriptable.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "framework/prefs/PrefTime.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/backend/DataBaseClients.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/profile/ProfileScriptable.hpp"

#include <algorithm>

namespace {

/// A new install counts as having joined long ago, so that only its level decides.
constexpr TimeSpan kFirstStartOffset = TimeSpan::FromHours(-168);
/// The share of an event's duration that a tester skips at a time.
constexpr int kSkippedPercent = 5;

}  // namespace

// The names stand in the order of the enum's numbers, so both have to change together. A saved
// number outside 0 to 5, such as 7, gives "Unknown" instead of reading past the table.
std::string_view ToString(LiveOpsState state) {
    static constexpr std::string_view kNames[] = {"Hidden", "Available", "Active", "Finished", "Expired", "Lost"};
    const int index = static_cast<int>(state);
    return Lists::HasIndex(kNames, index) ? kNames[index] : "Unknown";
}

// --- State ---

LiveOpsState LiveOpsScriptable::CurrentState() const {
    // Read from the store on each call, with no copy kept in memory, so a change is visible as
    // soon as it is set there.
    return static_cast<LiveOpsState>(SaveStore().GetInt(SaveKey_state()));
}

void LiveOpsScriptable::ChangeState(LiveOpsState newState) {
    Log::Error("{} changeState from.{} to.{}", liveOpsId, ToString(CurrentState()), ToString(newState));
    if (CompareCurrentState(newState)) {
        return;
    }
    // Has to come before SetTimes, which reads the state back from the store to see whether the
    // event has just become active.
    SaveStore().SetInt(SaveKey_state(), static_cast<int>(newState));
    SaveStore().Flush();
    SetTimes();
    // Raised last, so that handlers find the new state and times in place, even if one of them
    // changes the state again.
    OnChangeStateEvent.Raise();
}

void LiveOpsScriptable::ChangeStateFromTo(LiveOpsState fromState, LiveOpsState toState) {
    if (CompareCurrentState(fromState)) {
        ChangeState(toState);
    }
}

// If the event is already active, ChangeState returns early and the clock keeps running, but
// OnCallActiveState is still called.
void LiveOpsScriptable::CallActiveState() {
    ChangeState(LiveOpsState::Active);
    OnCallActiveState();
}

bool LiveOpsScriptable::IsEligible() const {
    const bool hasLevel = playMatch3Holder->GetLevelNum() >= levelUnlock();
    const bool isHidden = CompareCurrentState(LiveOpsState::Hidden);
    // Compares calendar dates in UTC, not elapsed hours: an event started at 23:50 passes ten
    // minutes later, and one started at 00:10 waits almost a full day.
    const bool isOneDayPassed = TimeStartAt().TargetUtc().Date() < DateTime::UtcNow().Date();
    const bool isEligible = hasLevel && isHidden && isOneDayPassed;
    Log::Info("{} isEligible.{} hasLevel.{} isHidden.{} isOneDayPassed.{}", liveOpsId, isEligible, hasLevel, isHidden,
              isOneDayPassed);
    return isEligible;
}

// --- Time ---

PrefTime& LiveOpsScriptable::TimeStartAt() const {
    return PrefTime::Get(liveOpsId + "TimeStart", /*hasInitialTime=*/true, kFirstStartOffset);
}

PrefTime& LiveOpsScriptable::TimeFinishAt() const {
    return PrefTime::Get(liveOpsId + "TimeFinish");
}

void LiveOpsScriptable::SetTimes() {
    if (CompareCurrentState(LiveOpsState::Active)) {
        TimeStartAt().SetTargetUtc(DateTime::UtcNow());
        TimeFinishAt().SetFromNow(activeDuration.ToTimeSpan());
    }
}

// With a duration of 3600 seconds and 900 remaining, this gives 1 - 900 / 3600 = 0.75. A finish
// that is not counting down gives 1, as does a zero duration, which could not be divided by.
float LiveOpsScriptable::ProgressTime() const {
    if (!TimeFinishAt().IsCountingDown() || activeDuration.TotalSecond() == 0) {
        return 1;
    }
    return static_cast<float>(1 - TimeFinishAt().Remaining().TotalSeconds() / activeDuration.TotalSecond());
}

// --- Participants ---

LiveOpsParticipantRoster& LiveOpsScriptable::Roster() {
    if (!_roster) {
        // A save that is damaged or has lost the player counts as none.
        if (!PrefJson::Load<LiveOpsParticipantRoster>(RosterKey()).IsSound()) {
            PrefJson::Save(CreateRoster(), RosterKey());
        }
        // What is used is always what was saved, so that a new roster behaves as it will after a restart.
        _roster = PrefJson::Load<LiveOpsParticipantRoster>(RosterKey());
    }
    return *_roster;
}

void LiveOpsScriptable::SaveRoster() {
    PrefJson::Save(Roster(), RosterKey());
}

// Clears the copy in memory as well as the saved one, so that the next call of Roster draws anew.
// References obtained from Roster before this are no longer valid.
void LiveOpsScriptable::EraseRoster() {
    _roster.reset();
    PrefJson::Delete(RosterKey());
    SaveStore().FlushAtFrameEnd();
}

void LiveOpsScriptable::ChangeParticipantData(const LiveOpsParticipant& newData) {
    std::vector<LiveOpsParticipant>& entries = Roster()._roster;
    const auto entry = std::ranges::find(entries, newData->index, &LiveOpsParticipantData::index);
    if (entry != entries.end()) {
        *entry = newData;
        SaveRoster();
    }
}

// Looks the participant up by index, so a copy of an entry is found too. The third place in the
// ordering is at offset 2 and gives 3.
int LiveOpsScriptable::GetRankNum_byScore(const LiveOpsParticipantData& participant, bool byFinalScore) {
    const auto ranking =
        Roster().OrderedBy(byFinalScore ? &LiveOpsParticipantData::score1 : &LiveOpsParticipantData::score2);
    const auto place = std::ranges::find(ranking, participant.index, &LiveOpsParticipantData::index);
    return place == ranking.end() ? 0 : static_cast<int>(place - ranking.begin()) + 1;
}

// A total of 5 gives the player and four rivals with indexes 1 to 4, as each takes the count
// before it is added. A total of 1 or less still gives the player.
LiveOpsParticipantRoster LiveOpsScriptable::DrawParticipants(int total) const {
    std::vector entries{std::make_shared<LiveOpsParticipantData>(LiveOpsParticipantData{.isPlayer = true})};
    while (Lists::Count(entries) < total) {
        const LiveOpsParticipant rival = RandomParticipant(entries);
        rival->index = Lists::Count(entries);
        entries.push_back(rival);
    }
    return {std::move(entries)};
}

LiveOpsParticipant LiveOpsScriptable::RandomParticipant(const std::vector<LiveOpsParticipant>& drawnSoFar) const {
    std::vector<std::string> takenNames;
    for (const LiveOpsParticipant& entry : drawnSoFar) {
        // The player's entry is drawn without a name, and so adds nothing to the taken ones.
        if (!entry->name.empty()) {
            takenNames.push_back(entry->name);
        }
    }
    auto rival = std::make_shared<LiveOpsParticipantData>();
    rival->frameIndex = profileSo->GetRandomFrameIndex();
    rival->avatarIndex = profileSo->GetRandomAvatarIndex();
    rival->name = profileSo->GetRandomRankName(takenNames);
    return rival;
}

// --- Reports ---

void LiveOpsScriptable::Report(std::string activity, std::string message) {
    if (DataBaseMaster::Instance) {
        DataBaseMaster::Instance->globalEventApi->SentToEndpoint({std::move(activity), std::move(message)});
    }
}

// --- For testers ---

void LiveOpsScriptable::FinishEarlier(TimeSpan span) {
    TimeFinishAt().SetTargetUtc(TimeFinishAt().TargetUtc() - span);
}

void LiveOpsScriptable::FakeRemoveFivePercentageDuration() {
    // Multiplied before it is divided, since 5 / 100 in whole numbers is 0. An hour gives 3600 * 5
    // / 100 = 180 seconds, and a duration under 20 seconds gives 0.
    const int seconds = activeDuration.TotalSecond() * kSkippedPercent / 100;
    FinishEarlier(TimeSpan::FromSeconds(seconds));
}

// One day back is enough for the date check in IsEligible if the event started today; the level
// and the hidden state still have to fit.
void LiveOpsScriptable::FakeStartMinusDay() {
    TimeStartAt().SetTargetUtc(TimeStartAt().TargetUtc().AddDays(-1));
    Log::Info("{}  startAt{}", Name(), TimeStartAt().TargetUtc().ToString());
}
