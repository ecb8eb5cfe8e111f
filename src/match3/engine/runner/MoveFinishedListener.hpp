#pragma once

#include "platform/scene/Component.hpp"

class Match3Runner;

/// Tells once for each move, when the board has settled after it or the next move begins, whether it made a powerup.
class MoveFinishedListener final : public Component {
public:
    static inline StaticEvent<bool> MoveFinished;

    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    void OnCurrentLimitChanged();
    void CloseMove();

    Ref<Match3Runner> runner;
    int createdPowerupCount = 0;
    bool isChecking = false;
    int lastKnownLimit = 0;
    bool wasBusy = false;
};
