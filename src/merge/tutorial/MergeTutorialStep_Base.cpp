#include "merge/tutorial/MergeTutorialStep_Base.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/analytics/AnalyticsManager.hpp"

namespace DrelkAssets::Tutorial {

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
    Analytics::AnalyticsManager::TrackDesignEvent("Tutorial:Merge_" + what);
}

Routine MergeTutorialStep_Base::UntilDone() const {
    co_await Until([this] { return isDone(); });
}

void MergeTutorialStep_Base::Complete() {
    CallFinish();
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
