#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/tutorial/TutorialSteps.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

#include <string>
#include <vector>

class MergeGridTouchHelper_Map_AutoRun;

namespace DrelkAssets::Tutorial {

/// A step of the merge tutorial. Unlike the steps of other tutorials, each saves by itself that it is done.
class MergeTutorialStep_Base : public TutorialStep_General {
public:
    Ref<TutorialProvider> _tutorialProvider;
    std::string SaveKeyHalf;
    Event<> OnStoryEventShow;
    Event<> OnStoryEventHide;
    Event<> OnDoneEvent;
    /// Flies the garden's camera back to what a lesson waits on.
    Ref<MergeGridTouchHelper_Map_AutoRun> mapFocus;

    virtual bool IsDone() { return isDone(); }
    /// Its turn has come.
    virtual void Init() {}
    virtual void StartFunc() {}
    /// Skips it.
    virtual void ForceEndCall() {}

    std::string saveKey() const { return "MergeTutorial" + SaveKeyHalf; }
    bool isDone() const;
    void SetIsDone(bool isDone);
    TutorialProvider& GetTutorialProvider() const { return *_tutorialProvider; }
    /// False while the overlay stands aside for a menu: what the player touches then is meant for the menu.
    bool IsOverlayShown() const;

    void CallRun();
    /// Gives the screen back to the player, and ends the step's routines.
    void CallFinish();
    void ShowVisibleArea(const TutorialVisibleArea::Properties& area);

protected:
    void LogInit() const;
    /// Sends the design event "Tutorial:Merge_" followed by this.
    static void Track(const std::string& what);
    Routine UntilDone() const;
    /// The same, keeping these objects of the garden in view meanwhile: under the tint the player cannot pan back to
    /// them, and a second finger beside the one in the hole can move the garden away.
    Routine UntilDone(std::vector<Ref<SceneObject>> watched) const;
    /// Finishes, and hands over to the next step.
    void Complete();

private:
    void KeepInView(const std::vector<Ref<SceneObject>>& watched) const;
};

/// The least that a step needs: copy this to make a new one.
class MergeTutorialStep_Sample : public MergeTutorialStep_Base {
public:
    void Init() override { LogInit(); }
    void StartFunc() override;
    void EndCall() { SetIsDone(true); }

private:
    Routine Teach();
};

/// Shows a line of text when the step beside it asks for its story.
class MergeTutorialStep_TutorialStoryProvider : public Component {
public:
    LocalizedString storyString;
    Ref<MergeTutorialStep_Base> tutorialStepBase;
    Ref<SceneObject> storyTransform;

    void FixComponents() { tutorialStepBase = Object().Find<MergeTutorialStep_Base>(); }

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void ShowStory();
};

}  // namespace DrelkAssets::Tutorial
