#pragma once

#include "platform/scene/Component.hpp"

/// Initialises GameAnalytics on its first frame, once a run.
class GameAnalyticsManager : public Component {
public:
    static bool Initialized() { return instance && instance->initialized; }

    void HandleCreated() override;
    void HandleStarted() override;

private:
    static inline Ref<GameAnalyticsManager> instance;

    bool initialized = false;
};
