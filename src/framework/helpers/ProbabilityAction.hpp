#pragma once

#include "platform/core/Random.hpp"
#include "platform/scene/Component.hpp"

/// Runs an action list by chance, when asked or at chosen moments of its life.
class ProbabilityAction : public Component {
public:
    bool tryRunWhenCreated = false;
    bool tryRunAtStart = false;
    bool tryRunWhenEnabled = false;
    bool tryRunWhenDisabled = false;
    float probability = 0;
    Event<> action;

    void TryRunAction() {
        if (Random::Value() < probability) {
            action.Raise();
        }
    }

    void HandleCreated() override { TryIf(tryRunWhenCreated); }
    void HandleStarted() override { TryIf(tryRunAtStart); }
    void HandleEnabled() override { TryIf(tryRunWhenEnabled); }
    void HandleDisabled() override { TryIf(tryRunWhenDisabled); }

private:
    void TryIf(bool isWanted) {
        if (isWanted) {
            TryRunAction();
        }
    }
};
