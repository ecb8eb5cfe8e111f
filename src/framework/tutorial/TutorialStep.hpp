#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

namespace DrelkAssets::Tutorial {

class TutorialProvider;
class TutorialVisibleAreaPropertiesHolder;

/// One step of a `Tutorial`, which initialises it and then runs or skips it. It ends by calling `Finish`.
class TutorialStep : public Component {
public:
    Event<> StepFinished;

    TutorialProvider& Provider() const { return *provider_; }

    virtual void Initialize(TutorialProvider& provider);
    virtual void Run() = 0;
    virtual void Finish() { StepFinished.Raise(); }
    /// In place of `Run`, for a step that a resumed tutorial passes over.
    virtual void Skip() = 0;

private:
    Ref<TutorialProvider> provider_;
};

/// A step that, after a delay, tints the screen, shows a message, and highlights the areas that the properties holders
/// on its object name. Subclasses say when it is over.
class TutorialStep_Base : public TutorialStep {
public:
    float delay = 0;
    bool useUnscaledTime = false;
    /// Outside the highlighted areas.
    bool blockInput = false;
    /// From 0 to 1.
    float backgroundTint = 0;
    bool showMessage = false;
    /// Shows the tap-to-continue prompt once the message has been typed out.
    bool promptBackgroundClick = false;
    LocalizedString message;
    /// Optional: where the message stands.
    Ref<SceneObject> messageTarget;
    Event<> onRun;
    Event<> onFinish;

    void Initialize(TutorialProvider& provider) override;
    void Run() override;
    void Finish() override;
    void Skip() override {}

protected:
    /// Waits by the step's clock; not at all for no time.
    Routine WaitFor(float seconds) const;

    std::vector<Ref<TutorialVisibleAreaPropertiesHolder>> propertiesHolders;

private:
    Routine Present();
};

}  // namespace DrelkAssets::Tutorial
