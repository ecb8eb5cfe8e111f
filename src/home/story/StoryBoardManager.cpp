/*
 * Drives a story from its first page to its end. A tap goes to ShowNext, which passes it to the
 * current page; the page reports back through events when a panel or the whole page is done.
 * OnFinishPage both opens the first page and turns to later ones, and when none is left it raises
 * the story's end, which stores the seen flag.
 */
#include "home/story/StoryBoardManager.hpp"

#include "framework/prefs/PrefBool.hpp"
#include "home/story/StoryBoardPageView.hpp"
#include "home/views/Children.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

StoryBoardManager& StoryBoardManager::Create(SceneObject* parent) const {
    return Instantiate(*this, parent);
}

void StoryBoardManager::HandleCreated() {
    storyButton->onClick.Add(*this, &StoryBoardManager::ShowNext);
    OnFinishPageEvent.Add(*this, &StoryBoardManager::OnFinishPage);
    OnFinishPanelEvent.Add(*this, &StoryBoardManager::OnFinishPanel);
    OnFinishStoryEvent.Add(*this, &StoryBoardManager::OnFinishStory);
}

void StoryBoardManager::HandleStarted() {
    mainCanvas->sortingOrder = layerHolderSo->layerStory;
    // No page has been shown yet, so this opens page 0.
    OnFinishPage();
}

PrefBool& StoryBoardManager::SeenFlag() const {
    // The key starts with saveKey, so stories need different keys to be remembered apart. It works
    // on a template as well, which is how availability is checked.
    return PrefBool::Get(saveKey + "HasSeen");
}

bool StoryBoardManager::HasSeen() const {
    return SeenFlag().Value();
}

void StoryBoardManager::DebugUnseenStory() {
    SeenFlag().SetValue(false);
}

void StoryBoardManager::OnFinishStory() {
    SeenFlag().SetValue(true);
    SaveStore().Flush();
}

void StoryBoardManager::ShowNext() {
    if (_currentPageView) {
        _currentPageView->ShowNext();
        // Must follow the page's ShowNext: that call may fast-finish a running panel, whose end
        // event turns the invitation on again.
        textNext->SetActive(false);
    }
}

void StoryBoardManager::OnFinishPage() {
    // At once, or the old page's other panels would each report its end again.
    DestroyChildren(*pageParent);
    _currentPageView = nullptr;

    // With two pages, successive calls see 0, 1 and 2; the last has no page and ends the story.
    const int page = _currentPageNum++;
    if (!Lists::HasIndex(pageViews, page)) {
        OnFinishStoryEvent.Raise();
        storyButton->onClick.RemoveAll(*this);
        return;
    }
    _currentPageView = pageViews[page]->Create(pageParent.Get(), *this);
    // The page's events are tied to the manager's before the first panel is shown, so that its end
    // is not missed.
    _currentPageView->OnFinishPageEvent.AddAll(OnFinishPageEvent);
    _currentPageView->OnFinishPanelEvent.AddAll(OnFinishPanelEvent);
    ShowNext();
}
