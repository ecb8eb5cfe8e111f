#pragma once

#include "liveops/common/LiveOpsParticipant.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Component.hpp"
#include "services/saved/SaveTimeScriptable.hpp"

#include <optional>

class PlayMatch3HolderScriptable;
class PrefTime;
class ProfileScriptable;
struct PlayerLevelResult;

/// The numbers are saved.
enum class LiveOpsState { Hidden, Available, Active, Finished, Expired, Lost };

std::string_view ToString(LiveOpsState state);

/// All that a timed event keeps between scenes and runs: its state, when it started and ends, and who takes part.
/// An event is offered from its unlock level on, and can be joined once each UTC day.
class LiveOpsScriptable : public Asset {
public:
    /// Prefixes the saved keys, and names the event to the backend and in analytics.
    std::string liveOpsId;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<ProfileScriptable> profileSo;
    TimeHMS activeDuration;
    /// Raised after every real change. A handler may change the state again.
    Event<> OnChangeStateEvent;
    int fakeRemoveFinishSeconds = 60;

    const std::string& LiveOpsId() const { return liveOpsId; }

    // --- State ---

    LiveOpsState CurrentState() const;
    bool CompareCurrentState(LiveOpsState state) const { return CurrentState() == state; }
    void ChangeState(LiveOpsState newState);
    void ChangeStateFromTo(LiveOpsState fromState, LiveOpsState toState);
    /// Joins: the clock starts, and the last running's progress is forgotten.
    void CallActiveState();
    /// Forgets the progress of the last running, but not the state or the times.
    virtual void EraseSaved() = 0;
    /// Lets an event react to a level's result after its master has.
    virtual void OnPlayerResultRefreshState(const PlayerLevelResult&) {}

    bool IsEligible() const;
    bool CanShowEntryMenu() const { return CompareCurrentState(LiveOpsState::Available); }
    virtual bool CanShowHud() const = 0;

    // --- Time ---

    PrefTime& TimeStartAt() const;
    PrefTime& TimeFinishAt() const;
    /// From 0 on joining to 1 at the finish.
    float ProgressTime() const;

    // --- Participants ---

    /// Drawn on the first read after joining. It always holds the player.
    LiveOpsParticipantRoster& Roster();
    void SaveRoster();
    /// Replaces the entry of the same index, if there is one, and saves.
    void ChangeParticipantData(const LiveOpsParticipant& newData);
    /// From 1; 0 for a stranger.
    int GetRankNum_byScore(const LiveOpsParticipantData& participant, bool byFinalScore);

    // --- Reports, which are skipped without a backend ---

    void SendFinishDataToDataBase() { Report(liveOpsId + "_Finished", FinishMessage()); }
    void SendEntryClickToDataBase(std::string message) const { Report(liveOpsId, std::move(message)); }

    // --- For testers ---

    void TesterBindMaster(SceneObject& master) { _testerMasterObject = master; }
    void FakeRemoveFinishSeconds() { FinishEarlier(TimeSpan::FromSeconds(fakeRemoveFinishSeconds)); }
    void FakeRemoveFivePercentageDuration();
    void FakeStartMinusDay();

protected:
    virtual int levelUnlock() const = 0;
    virtual LiveOpsParticipantRoster CreateRoster() const = 0;
    virtual void OnCallActiveState() = 0;
    virtual std::string FinishMessage() = 0;

    /// The player, and then rivals up to that total.
    LiveOpsParticipantRoster DrawParticipants(int total) const;
    void EraseRoster();
    void FinishEarlier(TimeSpan span);

    /// Null, with the reason logged, unless such a master has been bound.
    template <class Master>
    Master* TesterMaster() const {
        Master* master = _testerMasterObject ? _testerMasterObject->Find<Master>() : nullptr;
        if (!master) {
            Log::Error("ERROR: {} is EMPTY", _testerMasterObject ? "fakeMaster" : "_testerMasterObject");
        }
        return master;
    }

private:
    std::string SaveKey_state() const { return liveOpsId + "_state"; }
    std::string RosterKey() const { return liveOpsId + "_Roster"; }
    void SetTimes();
    LiveOpsParticipant RandomParticipant(const std::vector<LiveOpsParticipant>& drawnSoFar) const;
    static void Report(std::string activity, std::string message);

    Ref<SceneObject> _testerMasterObject;
    std::optional<LiveOpsParticipantRoster> _roster;
};

template <class T>
class LiveOpsEntryMenuBase;
template <class T>
class LiveOpsHUDButtonBase;
template <class T>
class LiveOpsMenuBase;

/// An event with the templates of its screen objects. `T` is the event's own class.
template <class T>
class LiveOpsScriptableBase : public LiveOpsScriptable {
public:
    Ref<LiveOpsHUDButtonBase<T>> hudTemplate;
    Ref<LiveOpsMenuBase<T>> menuTemplate;
    Ref<LiveOpsEntryMenuBase<T>> entryMenuTemplate;
};
