#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {

/// Remembers when the player left, for the offline reward: the local clock's text under "exitTime", written when the
/// game goes to the background, when it quits and when this goes. It lives on an object of its own for the whole run.
class OfflineRewardTimeManager final : public Component {
public:
    static inline Ref<OfflineRewardTimeManager> instance;

    /// Makes the keeper, unless there is one.
    static void Init();

    /// Now while nothing readable is saved.
    static DateTime ExitTime();
    static void SetExitTime(DateTime exitTime);

    /// The time from leaving to now, less the time that this run has lasted. It is below 0 when nothing is saved.
    static TimeSpan GetOfflineDuration();

private:
    void HandleApplicationPause(bool isPaused) override;
    void HandleApplicationQuit() override { SetExitTime(DateTime::Now()); }
    void HandleDestroyed() override { SetExitTime(DateTime::Now()); }
};

}  // namespace Kit
