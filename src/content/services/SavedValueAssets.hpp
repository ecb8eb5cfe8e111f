#pragma once

#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"

// The asset for a saved value, by its partial key. Everyone who names the same key shares one asset, which the first
// of them sets up: so give each value a function of its own, and call that.

SaveIntScriptable& SavedInt(const std::string& partialKey, int baseValue = 0);
SaveBoolScriptable& SavedBool(const std::string& partialKey, bool baseValue = false);
SaveStringScriptable& SavedString(const std::string& partialKey, const std::string& baseValue = {});
/// A missing time is created `initialOffset` from now, or else as just passed.
SaveTimeScriptable& SavedDate(const std::string& partialKey, std::optional<TimeHMS> initialOffset = std::nullopt);
/// A count with its unlimited period and its refill clock.
SaveIntTimerScriptable& SavedCounter(const std::string& partialKey, int baseValue = 0);
SaveTimeEventScriptable& SavedWindow(const std::string& partialKey, int hourDuration, bool isStartFromOpen);
