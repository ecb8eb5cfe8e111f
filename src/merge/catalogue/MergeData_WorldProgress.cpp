/*
 * Stores world progress as a single number, so unlocking world 3 while the number is 1 opens world
 * 2 as well. The number only rises, and an unlock is announced and tracked just when it does.
 */
#include "merge/catalogue/MergeData_WorldProgress.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "platform/core/Log.hpp"
#include "services/analytics/AnalyticsManager.hpp"

#include <fmt/format.h>

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

PrefInt& SavedWorld() {
    return PrefInt::Get("MergeUnlockedWorld", 1);
}

}  // namespace

int MergeData_WorldProgress::HighestUnlockedWorld() const {
    return SavedWorld().Value();
}

bool MergeData_WorldProgress::IsWorldUnlocked(int world) const {
    return world > 0 && world <= HighestUnlockedWorld();
}

bool MergeData_WorldProgress::TryUnlockWorld(int world) {
    if (world <= 0) {
        Log::Error("ERROR: TryUnlockWorld NOT worldNumber.{0}", world);
        return false;
    }
    if (world <= HighestUnlockedWorld()) {
        return false;
    }
    // Saved before the event, so that listeners who ask for the highest world already get the new
    // one.
    SavedWorld().SetValue(world);
    OnWorldUnlocked.Raise(world);
    AnalyticsManager::TrackDesignEvent(fmt::format("MergeData:WorldUnlocked:{0}", world));
    return true;
}
