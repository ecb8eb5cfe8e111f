/*
 * Turns a partial key into a shared asset for a saved value. The asset's name starts with the kind
 * of value, so the same key can serve an integer and a string without a clash. Counters and
 * windows are built on top of SavedDate, which stores their times.
 */
#include "content/services/SavedValueAssets.hpp"

namespace {

// The base value counts just for the first call with a key: after SavedInt("Gem"), a call of
// SavedInt("Gem", 5) still returns the asset with base 0.
template <class Saved, class Value>
Saved& DefineSaved(const std::string& kind, const std::string& partialKey, const Value& baseValue) {
    return Assets::Define<Saved>(kind + partialKey, [&](Saved& saved) {
        saved.saveKeyPartial = partialKey;
        saved.baseValue = baseValue;
    });
}

}  // namespace

SaveIntScriptable& SavedInt(const std::string& partialKey, int baseValue) {
    return DefineSaved<SaveIntScriptable>("SavedInt/", partialKey, baseValue);
}

SaveBoolScriptable& SavedBool(const std::string& partialKey, bool baseValue) {
    return DefineSaved<SaveBoolScriptable>("SavedBool/", partialKey, baseValue);
}

SaveStringScriptable& SavedString(const std::string& partialKey, const std::string& baseValue) {
    return DefineSaved<SaveStringScriptable>("SavedString/", partialKey, baseValue);
}

SaveTimeScriptable& SavedDate(const std::string& partialKey, std::optional<TimeHMS> initialOffset) {
    return Assets::Define<SaveTimeScriptable>("SavedDate/" + partialKey, [&](SaveTimeScriptable& time) {
        time.saveKeyPartial = partialKey;
        time.hasInitialTime = initialOffset.has_value();
        // Without an offset this is a mere filler, and hasInitialTime tells the two cases apart.
        time.initialTimeOffsetOnInit = initialOffset.value_or(TimeHMS());
    });
}

SaveIntTimerScriptable& SavedCounter(const std::string& partialKey, int baseValue) {
    return Assets::Define<SaveIntTimerScriptable>("SavedCounter/" + partialKey, [&](SaveIntTimerScriptable& counter) {
        counter.saveKeyPartial = partialKey;
        counter.baseValue = baseValue;
        // The counter "Heart" owns the dates "HeartFinishAt" and "HeartStartAt". Do not use such
        // keys for another date, as it would share the asset.
        counter.saveTime_FinishAt = SavedDate(partialKey + "FinishAt");
        counter.saveTime_StartAt = SavedDate(partialKey + "StartAt");
    });
}

SaveTimeEventScriptable& SavedWindow(const std::string& partialKey, int hourDuration, bool isStartFromOpen) {
    return Assets::Define<SaveTimeEventScriptable>("SavedWindow/" + partialKey, [&](SaveTimeEventScriptable& window) {
        // No suffix is added here, so SavedDate with the same key returns the window's own finish
        // time.
        window.saveTimeFinishAt = SavedDate(partialKey);
        window.hourDuration = hourDuration;
        window.isStartFromOpen = isStartFromOpen;
    });
}
