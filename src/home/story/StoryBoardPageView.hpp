#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class CanvasGroup;
class StoryBoardManager;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// One picture of a story's page, which slides and fades in.
class StoryBoardPanelView : public Component {
public:
    std::string eventString = "StoryTemplate";
    Ref<CanvasGroup> canvasGroup;
    float showDuration = 0.2f;
    /// Optional.
    Ref<DrelkAssets::Audio::ScriptableAudio> showAudio;
    // Both run from 0 to 1 over the show.
    AnimationCurve scaleCurve;
    AnimationCurve offsetCurve;
    Ref<SceneObject> showObject;
    Vector3 offsetPos;

    std::string ShowEventString() const { return eventString + "show"; }

    void Show(Action onShowFinish);
    /// Completes a show that is still running.
    void FastFinish();
    void Hide();
    /// Fades out, a little later for each panel of the page, which are counted from 1.
    void Hide(Action onFinishAction, int panelNum);

private:
    Routine Appear();
    void Pose(float progress);
    Routine Vanish(float delay, Action onFinishAction);

    RoutineHandle show_;
    Action OnShowFinish;
    Vector3 restPosition_;
};

/// One page of a story. Each call shows its next panel, and the one after the last takes them all away.
class StoryBoardPageView : public Component {
public:
    std::vector<Ref<StoryBoardPanelView>> panelViews;
    /// Optional: as the page's panels are taken away.
    Ref<DrelkAssets::Audio::ScriptableAudio> turnAudio;
    Event<> OnFinishPanelEvent;
    Event<> OnFinishPageEvent;

    /// Called on the template. The panels start invisible.
    StoryBoardPageView& Create(SceneObject* parent, StoryBoardManager& manager) const;

    void ShowNext();

private:
    int _showCount = 0;
    Ref<StoryBoardManager> _storyBoardManager;
};
