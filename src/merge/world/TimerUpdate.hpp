#pragma once

#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;

/// Raises the hub's timer tick for the rest of the run. The first one stays, so the tick keeps its rhythm across
/// scenes.
class TimerUpdate : public Component {
public:
    static inline Ref<TimerUpdate> Instance;

    Ref<MergeEventHolderSciptable> eventHolder;
    float timerInterval = 0.3f;

    void HandleCreated() override;
    void HandleFixedStep() override { CheckTimerUpdate(); }

private:
    void CheckTimerUpdate();

    double timerPassed = 0;
};
