#pragma once

#include "platform/scene/Component.hpp"

class ScriptableEvent;

namespace DrelkAssets::Tutorial {

class TutorialProvider;
class TutorialStep;

class ITutorial {
public:
    virtual void RunTutorial() = 0;

protected:
    ~ITutorial() = default;
};

/// Runs its steps one after another, each until it finishes itself, and remembers how far it has come.
class Tutorial : public Component, public ITutorial {
public:
    /// Carries the reports of all tutorials to the game's analytics, which the framework does not know.
    static inline StaticEvent<std::string_view> DesignEvent_Static;

    Ref<TutorialProvider> tutorialProvider;
    bool runAtStart = false;
    /// Optional. Runs a tutorial that does not run at the start.
    Ref<ScriptableEvent> startEvent;
    /// After one complete run it does not start by itself again, in any later run of the game either.
    bool runOnce = false;
    /// After a restart it goes on at the step that was running.
    bool resume = false;
    bool sendAnalyticsEvent = false;
    /// Its name in the save and in analytics.
    std::string key;
    std::vector<Ref<TutorialStep>> tutorialSteps;
    Event<> onStarted;
    Event<> onFinished;

    static std::string GetHasRunKey(const std::string& key) { return key + "TutorialHasRun"; }
    static bool GetHasRun(const std::string& key);

    bool HasRun() const { return GetHasRun(key); }
    void SetHasRun(bool hasRun);
    bool IsRunning() const { return isRunning_; }
    int CurrentIndex() const;
    void SetCurrentIndex(int index);

    /// Starts a run whatever `runOnce` says.
    void RunTutorial() override;
    /// Starts a run unless one is going on, or the only one is over.
    void TryRunTutorial();

    void HandleCreated() override;
    void HandleEnabled() override { Init(); }
    void HandleStarted() override;

private:
    bool IsSpent() const { return runOnce && HasRun(); }
    std::string IndexKey() const { return key + "Index"; }
    TutorialStep* StepAt(int index) const;

    void Init();
    void RunNextStep();
    void StepFinishedEventHandler();
    void EndRun();
    void Report(std::string_view suffix) const;

    int _currentIndex = 0;
    bool isRunning_ = false;
};

/// The base of components that decide when the tutorials on and below their object run.
class TutorialRunner : public Component {
public:
    virtual void RunTutorials();

protected:
    TutorialRunner() = default;
};

}  // namespace DrelkAssets::Tutorial
