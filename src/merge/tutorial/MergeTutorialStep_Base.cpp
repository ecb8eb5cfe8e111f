/*
 * Gives the merge lessons their common parts: the saved done flag, the calls to the tutorial
 * provider, the waiting and the handover. A lesson's routine waits in UntilDone, which checks the
 * flag, so whatever sets it lets the routine go on to Complete. The longer wait also steers the
 * camera back to its targets.
 */
#include "merge/tutorial/MergeTutorialStep_Base.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/analytics/AnalyticsManager.hpp"

namespace DrelkAssets::Tutorial {
namespace {

/// Where on the screen, in viewport units, a lesson's target can be reached: clear of the edges, of the bar below and
/// of the words above.
constexpr Rectangle kReachable{{0.1f, 0.15f}, {0.8f, 0.6f}};

}  // namespace

// Read from the store at every call, with no copy in memory. Two steps with the same SaveKeyHalf
// would share one flag, and finishing one would finish both.
bool MergeTutorialStep_Base::isDone() const {
    return SaveStore().GetBool(saveKey());
}

void MergeTutorialStep_Base::SetIsDone(bool isDone) {
    SaveStore().SetBool(saveKey(), isDone);
}

bool MergeTutorialStep_Base::IsOverlayShown() const {
    return _tutorialProvider->TutorialCanvas().IsActiveAndEnabled();
}

void MergeTutorialStep_Base::CallRun() {
    Initialize(*_tutorialProvider);
    Run();
}

void MergeTutorialStep_Base::CallFinish() {
    _tutorialProvider->SetAlwaysAllowInput(true);
    _tutorialProvider->SetBackgroundColor(0);
    Finish();
}

void MergeTutorialStep_Base::ShowVisibleArea(const TutorialVisibleArea::Properties& area) {
    _tutorialProvider->ShowVisibleAreas({area});
}

void MergeTutorialStep_Base::LogInit() const {
    Log::Info("tutorial Init {} {}", Object().Name(), saveKey());
}

void MergeTutorialStep_Base::Track(const std::string& what) {
    // Track("ChestDrop_Start") sends "Tutorial:Merge_ChestDrop_Start".
    Analytics::AnalyticsManager::TrackDesignEvent("Tutorial:Merge_" + what);
}

Routine MergeTutorialStep_Base::UntilDone() const {
    co_await Until([this] { return isDone(); });
}

Routine MergeTutorialStep_Base::UntilDone(std::vector<Ref<SceneObject>> watched) const {
    // The condition owns the list, which has to last as long as the wait. Each check of the flag
    // also checks the view.
    co_await Until([this, watched = std::move(watched)] {
        KeepInView(watched);
        return isDone();
    });
}

void MergeTutorialStep_Base::KeepInView(const std::vector<Ref<SceneObject>>& watched) const {
    // A finger on the screen may be in the middle of the drag being taught, so the camera keeps
    // still until it lifts.
    if (!mapFocus || Input::TouchCount() > 0) {
        return;
    }
    MergeGridTouchHelper_Map& map = *mapFocus->touchHelperMap;
    // The camera is already on its way somewhere.
    if (map.BlockInput()) {
        return;
    }
    const Camera& camera = *map.mainCamera;
    Vector3 middle{};
    int count = 0;
    bool isAnyAway = false;
    for (const Ref<SceneObject>& target : watched) {
        if (target) {
            middle += target->Position();
            ++count;
            // One target out of reach is enough to move the camera, even if the others are in
            // view.
            isAnyAway |= !kReachable.Contains(Vector2(camera.WorldToViewportPoint(target->Position())));
        }
    }
    if (isAnyAway) {
        // The count is at least 1 here, for the flag is set only beside the increment. Targets at
        // x 2 and 6 give a middle of 4; one that is gone counts for nothing.
        middle /= static_cast<float>(count);
        Log::Info("tutorial brings its target back into view");
        mapFocus->FocusToWorld(middle.x, middle.y, map.targetZoom(), false);
    }
}

void MergeTutorialStep_Base::Complete() {
    CallFinish();
    // Comes after CallFinish because the master starts the next step from inside this event.
    // Finishing later could clear a screen that the next step has just set up on the same
    // provider.
    OnDoneEvent.Raise();
}

void MergeTutorialStep_Sample::StartFunc() {
    CallRun();
    StartRoutine(Teach());
}

Routine MergeTutorialStep_Sample::Teach() {
    co_await UntilDone();
    Complete();
}

void MergeTutorialStep_TutorialStoryProvider::HandleEnabled() {
    // The line appears only if this component is enabled when the step raises its event; it is not
    // made up for later.
    tutorialStepBase->OnStoryEventShow.Add(*this, &MergeTutorialStep_TutorialStoryProvider::ShowStory);
}

void MergeTutorialStep_TutorialStoryProvider::HandleDisabled() {
    tutorialStepBase->OnStoryEventShow.RemoveAll(*this);
}

void MergeTutorialStep_TutorialStoryProvider::ShowStory() {
    tutorialStepBase->GetTutorialProvider().ShowMessage(storyString, storyTransform.Get(), false);
    Log::Info("text {}", storyString.term);
}

}  // namespace DrelkAssets::Tutorial
