#pragma once

#include "platform/scene/Component.hpp"

/// Runs an action again and again after random intervals.
class ActionRepeater : public Component {
public:
    /// The shortest and the longest interval.
    Vector2 durationRange;
    bool useUncaledTime = false;
    /// An extra delay before the first run.
    float offset = 0;
    Event<> action;

    void ResetTimer();
    void RunAction() { action.Raise(); }

    void HandleStarted() override { ResetTimer(); }
    void HandleFrame() override;

private:
    void DrawDuration();

    float duration = 0;
    float timer = 0;
};

/// Runs an action after a delay, once for every call of `Run`.
class DelayedActionRunner : public Component {
public:
    Event<> action;
    float delay = 0;
    bool useUnscaledTime = false;

    void Run();

private:
    Routine WaitAndRun();
};

/// Runs a list of actions, each after its own delay from the one before.
class DelayedActionSequence : public Component {
public:
    struct DelayedAction {
        Event<> action;
        float delay = 0;

        const Event<>& Action() const { return action; }
        float Delay() const { return delay; }
    };

    std::vector<DelayedAction> actions;
    bool useUnscaledTime = false;

    /// Starts over from the first action.
    void Run();

private:
    Routine RunInTurn();

    RoutineHandle runRoutine;
};
