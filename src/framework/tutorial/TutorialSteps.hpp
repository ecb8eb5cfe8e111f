#pragma once

#include "framework/tutorial/TutorialStep.hpp"

class Button;
class ScriptableEvent;
class TutorialHandClickManager;

namespace DrelkAssets::Tutorial {

class TutorialOnTopManager;

/// Lifts a button above the tint, points at it, and finishes once it has been pressed often enough.
class TutorialStep_ClickButton : public TutorialStep_Base {
public:
    Ref<::Button> button;
    int requiredCount = 1;
    Ref<TutorialOnTopManager> onTopManager;
    Ref<TutorialHandClickManager> tutorialHandClickManager;
    float handDelay = 0;
    /// Optional: the button's screen canvas, when that is not the tutorial's.
    Ref<SceneObject> overrideCanvasRectTransform;

    ::Button& Button() const { return *button; }

    void Run() override;
    void Finish() override;

private:
    Routine PointAtButton();
    void ButtonClickEventHandler();

    int currentCount = 0;
};

/// Lets some game time pass.
class TutorialStep_Delay : public TutorialStep {
public:
    bool blockInput = false;
    float delay = 0;

    void Run() override;
    void Skip() override {}
};

/// Finishes when an event asset is raised, and can stand in for its own actions when it is skipped.
class TutorialStep_General : public TutorialStep_Base {
public:
    /// Which action lists a skip raises.
    enum class SkipTypeEnum { none = 0, run = 1, runAndFinish = 2, finish = 3, custom = 4 };

    /// Required.
    Ref<ScriptableEvent> finishEvent;
    SkipTypeEnum skipType = SkipTypeEnum::none;
    Event<> onSkip;

    bool isCustomSkip() const { return skipType == SkipTypeEnum::custom; }

    void Run() override;
    void Finish() override;
    void Skip() override;
    void HandleDestroyed() override;
};

/// Finishes when an event asset is raised.
class TutorialStep_WaitForEvent : public TutorialStep_Base {
public:
    Ref<ScriptableEvent> scriptableEvent;

    void Run() override;

private:
    void ScriptableEventHandler();
};

}  // namespace DrelkAssets::Tutorial
