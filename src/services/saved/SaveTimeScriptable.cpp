/*
 * Keeps a saved time in memory so that repeated reads do not go back to the store. Reads go
 * through TargetDateTime, which loads again once the shared load round has moved on, and writes go
 * through SetTargetDateTime, which changes both copies. The event window builds on one such time
 * and holds no state of its own beyond its settings.
 */
#include "services/saved/SaveTimeScriptable.hpp"

#include "framework/prefs/SavedTime.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <algorithm>

bool SaveTimeScriptable::HasKey() const {
    return SaveStore().HasKey(GetSaveKey());
}

std::string SaveTimeScriptable::GetSaveKey() const {
    return SavedTime::KeyFor(saveKeyPartial);
}

DateTime SaveTimeScriptable::TargetDateTime() const {
    if (loadRound_ != *currentLoadRound_) {
        loadRound_ = *currentLoadRound_;
        const auto offset = hasInitialTime ? std::optional(initialTimeOffsetOnInit.ToTimeSpan()) : std::nullopt;
        _targetDateTime = SavedTime::LoadOrCreate(GetSaveKey(), offset);
    }
    return _targetDateTime;
}

void SaveTimeScriptable::SetTargetDateTime(DateTime target) {
    // Marks the value as loaded, or the next read could replace it with one from the store.
    loadRound_ = *currentLoadRound_;
    _targetDateTime = target;
    SavedTime::Save(GetSaveKey(), target);
}

bool SaveTimeScriptable::HasTimeCountDown() const {
    const DateTime now = DateTime::UtcNow();
    return now < TargetDateTime();
}

void SaveTimeScriptable::AddMinutes(int minutes) {
    // With 10 minutes left, adding 30 gives 40; if the time passed an hour ago, it gives 30 from
    // now.
    SetTargetDateTime(std::max(TargetDateTime(), DateTime::UtcNow()).AddMinutes(minutes));
}

TimeSpan SaveTimeEventScriptable::remainTime() const {
    const DateTime finish = GetFinishDateTime();
    return finish - DateTime::UtcNow();
}

void SaveTimeEventScriptable::SetTimeAgain() {
    saveTimeFinishAt->SetTargetDateTime(SavedTime::WindowEnd(hourDuration, isStartFromOpen));
}
