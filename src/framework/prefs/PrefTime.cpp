/*
 * Keeps a countdown as the UTC moment at which it ends, so it goes on while the program is closed.
 * `TargetUtc` loads that moment once and `SetTargetUtc` writes it; the other time methods work
 * through these two.
 */
#include "framework/prefs/PrefTime.hpp"

#include "framework/prefs/PrefCache.hpp"
#include "framework/prefs/SavedTime.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <algorithm>

PrefTime::PrefTime(std::string key, std::optional<TimeSpan> initialOffset)
    : _key(std::move(key)), _initialOffset(initialOffset) {}

PrefTime& PrefTime::Get(std::string_view saveKeyPartial, bool hasInitialTime, TimeSpan initialOffset) {
    const std::string key = SavedTime::KeyFor(saveKeyPartial);
    const auto offset = hasInitialTime ? std::optional(initialOffset) : std::nullopt;
    return PrefCache<PrefTime>::Current().Get(key, PrefTime(key, offset));
}

void PrefTime::ClearCache() {
    // A handle obtained earlier keeps the target it has loaded, and does not see what a newer
    // handle for the same key writes.
    PrefCache<PrefTime>::Current().Clear();
}

bool PrefTime::HasKey() const {
    return SaveStore().HasKey(_key);
}

DateTime PrefTime::TargetUtc() {
    if (!_targetUtc) {
        // Even a plain query such as `IsCountingDown` can therefore write to the store, when the
        // entry is missing.
        _targetUtc = SavedTime::LoadOrCreate(_key, _initialOffset);
    }
    return *_targetUtc;
}

void PrefTime::SetTargetUtc(DateTime target) {
    _targetUtc = target;
    SavedTime::Save(_key, target);
}

bool PrefTime::IsCountingDown() {
    return Remaining() > TimeSpan::Zero();
}

TimeSpan PrefTime::Remaining() {
    const DateTime target = TargetUtc();
    return std::max(target - DateTime::UtcNow(), TimeSpan::Zero());
}

void PrefTime::AddMinutes(int minutes) {
    Extend(TimeSpan::FromMinutes(minutes));
}

void PrefTime::AddSeconds(int seconds) {
    Extend(TimeSpan::FromSeconds(seconds));
}

void PrefTime::SetFromNow(TimeSpan duration) {
    SetTargetUtc(DateTime::UtcNow() + duration);
}

void PrefTime::Clear() {
    SaveStore().DeleteKey(_key);
    SaveStore().Flush();
    // Without this the handle would go on returning the deleted target.
    _targetUtc.reset();
}

void PrefTime::Extend(TimeSpan amount) {
    // Five minutes added to a target 10 minutes ahead give 15. Added to one that passed an hour
    // ago, they give 5 from now.
    SetTargetUtc(std::max(TargetUtc(), DateTime::UtcNow()) + amount);
}
