#include "kit/offline/OfflineRewardTimeManager.hpp"

#include "framework/utilities/PersistentInstance.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace Kit {
namespace {

constexpr const char* kExitTimeKey = "exitTime";

}  // namespace

void OfflineRewardTimeManager::Init() {
    PersistentInstance(instance, "OfflineRewardTimeManager");
}

DateTime OfflineRewardTimeManager::ExitTime() {
    const DateTime now = DateTime::Now();
    if (!SaveStore().HasKey(kExitTimeKey)) {
        return now;
    }
    const std::string text = SaveStore().GetString(kExitTimeKey);
    const auto exitTime = DateTime::ParseLocalText(text);
    if (!exitTime) {
        // Counting from now pays nothing for this absence, rather than a guess at it; the next exit writes a
        // readable time again.
        Log::Warning("The exit time \"{}\" cannot be read, so no time away is counted", text);
        return now;
    }
    return *exitTime;
}

void OfflineRewardTimeManager::SetExitTime(DateTime exitTime) {
    SaveStore().SetString(kExitTimeKey, exitTime.ToLocalText());
}

TimeSpan OfflineRewardTimeManager::GetOfflineDuration() {
    return DateTime::Now() - ExitTime() - TimeSpan::FromSeconds(Time::PreciseRealNow());
}

void OfflineRewardTimeManager::HandleApplicationPause(bool isPaused) {
    if (isPaused) {
        SetExitTime(DateTime::Now());
    }
}

}  // namespace Kit
