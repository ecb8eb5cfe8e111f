#pragma once

#include "platform/scene/Component.hpp"

class Button;
class Canvas;
class MergeLayerHolderScriptable;
class PrefBool;
class StoryBoardPageView;

/// Plays one story, page by page and a panel for each tap. A story that is left half way starts over next time.
class StoryBoardManager : public Component {
public:
    std::string saveKey;
    Ref<SceneObject> pageParent;
    std::vector<Ref<StoryBoardPageView>> pageViews;
    /// Invites the next tap.
    Ref<SceneObject> textNext;
    Ref<MergeLayerHolderScriptable> layerHolderSo;
    Ref<Canvas> mainCanvas;
    /// Covers the screen.
    Ref<Button> storyButton;
    Event<> OnFinishStoryEvent;
    Event<> OnFinishPageEvent;
    Event<> OnFinishPanelEvent;

    /// Called on the template.
    StoryBoardManager& Create(SceneObject* parent) const;

    bool HasSeen() const;
    void DebugUnseenStory();

    void ShowNext();
    /// Turns to the next page, or ends the story.
    void OnFinishPage();
    void OnFinishPanel() { textNext->SetActive(true); }
    void OnFinishStory();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    PrefBool& SeenFlag() const;

    int _currentPageNum = 0;
    Ref<StoryBoardPageView> _currentPageView;
};
