/*
 * Animates the panels of a story page and counts taps to know what comes next. The page's ShowNext
 * completes a running panel, then shows the next one or, past the last, fades them out. Panels
 * answer through the actions they are given, which the page turns into its own events for the
 * manager.
 */
#include "home/story/StoryBoardPageView.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "home/story/StoryBoardManager.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "services/analytics/AnalyticsManager.hpp"

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

constexpr float kSoundDelay = 0.2f;
constexpr float kHideStagger = 0.1f;
constexpr float kPauseAfterHiding = 0.2f;

}  // namespace

void StoryBoardPanelView::Show(Action onShowFinish) {
    AnalyticsManager::TrackDesignEvent(ShowEventString());
    Log::Info("StoryBoardPanelView showEvent: {}", ShowEventString());
    OnShowFinish = std::move(onShowFinish);
    // The slide is measured from this position. Show is meant to run once for a panel, since a
    // second call would measure from wherever the first one left it.
    restPosition_ = showObject->LocalPosition();
    if (showAudio) {
        RunAfter(kSoundDelay, [this] { showAudio->Play_Flat(); });
    }
    RestartRoutine(show_, Appear());
}

Routine StoryBoardPanelView::Appear() {
    for (float time = 0; time < showDuration; time += Time::Delta()) {
        Pose(time / showDuration);
        co_await NextFrame();
    }
    // The loop ends before or past the full duration, never exactly on 1, so the final pose is set
    // here.
    Pose(1);
    OnShowFinish();
}

void StoryBoardPanelView::FastFinish() {
    // Panels not yet shown or already finished are left alone. Stopping the routine first means
    // the finish action runs once, from here and not from Appear as well.
    if (show_.IsRunning()) {
        show_.Stop();
        Pose(1);
        OnShowFinish();
    }
}

void StoryBoardPanelView::Pose(float progress) {
    canvasGroup->alpha = progress;
    showObject->SetLocalScale(scaleCurve.Evaluate(progress));
    // With a rest x of 100, an offset of 40 and a curve value of 0.5, the panel stands at 120.
    showObject->SetLocalPosition(restPosition_ + offsetPos * offsetCurve.Evaluate(progress));
}

void StoryBoardPanelView::Hide() {
    canvasGroup->alpha = 0;
}

void StoryBoardPanelView::Hide(Action onFinishAction, int panelNum) {
    // Panel 1 starts at once, and panel 3 waits 0.2 seconds.
    StartRoutine(Vanish((panelNum - 1) * kHideStagger, std::move(onFinishAction)));
}

Routine StoryBoardPanelView::Vanish(float delay, Action onFinishAction) {
    canvasGroup->alpha = 1;
    co_await Seconds(delay);
    for (float time = 0; time < showDuration; time += Time::Delta()) {
        canvasGroup->alpha = 1 - time / showDuration;
        co_await NextFrame();
    }
    Hide();
    co_await Seconds(kPauseAfterHiding);
    // Every panel carries this action, and the first to get here makes the manager destroy the
    // page along with the others. With a showDuration of 0.2, panel 1 gets here after about 0.4
    // seconds.
    onFinishAction();
}

StoryBoardPageView& StoryBoardPageView::Create(SceneObject* parent, StoryBoardManager& manager) const {
    StoryBoardPageView& page = Instantiate(*this, parent);
    page._storyBoardManager = manager;
    // Goes through the new page's panels, not the template's, and hides them before the first is
    // shown.
    for (const auto& panel : page.panelViews) {
        panel->Hide();
    }
    return page;
}

void StoryBoardPageView::ShowNext() {
    // With three panels, calls 1 to 3 show one each, call 4 takes them away, and later calls
    // change nothing. A page needs at least one panel, because the panels are what report its end.
    ++_showCount;
    for (const auto& panel : panelViews) {
        panel->FastFinish();
    }

    const int panelCount = Lists::Count(panelViews);
    if (_showCount <= panelCount) {
        panelViews[_showCount - 1]->Show([this] { OnFinishPanelEvent.Raise(); });
    } else if (_showCount == panelCount + 1) {
        if (turnAudio) {
            turnAudio->Play_Flat();
        }
        for (int i = 0; i < panelCount; ++i) {
            panelViews[i]->Hide([this] { OnFinishPageEvent.Raise(); }, i + 1);
        }
    }
}
