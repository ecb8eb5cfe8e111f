/*
 * Teaches the powerups when the play menu opens at level 7, provided that the remote test value
 * allows it. The menu event leads through Init and StartFunc to Teach, which waits for the saved
 * done flag. EndCall sets that flag, after a powerup click or by force, and Teach then cleans up
 * and completes.
 */
#include "merge/tutorial/MergeTutorialConditional_IntroducePowerUps.hpp"

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "services/remote/RemoteHolders.hpp"

namespace DrelkAssets::Tutorial {
namespace {

constexpr int kIntroductionLevel = 7;

}  // namespace

void MergeTutorialConditional_IntroducePowerUps::HandleStarted() {
    MergeMenuManager::instance->OnMenuActionEvent.Add(*this, &MergeTutorialConditional_IntroducePowerUps::OnMenuAction);
}

void MergeTutorialConditional_IntroducePowerUps::HandleDisabled() {
    if (MergeMenuManager::instance) {
        MergeMenuManager::instance->OnMenuActionEvent.RemoveAll(*this);
    }
}

void MergeTutorialConditional_IntroducePowerUps::OnMenuAction(MenuEnum menu, bool isOpened) {
    // The done flag is saved, so opening the menu again at the same level does not repeat the
    // lesson.
    if (IsDone() || !remoteABTest->value.showPlayMenuPowerUpsTutorial) {
        return;
    }
    if (menu == MenuEnum::PlayLevel && isOpened && playMatch3Holder->GetLevelNum() == kIntroductionLevel) {
        Init();
    }
}

void MergeTutorialConditional_IntroducePowerUps::Init() {
    LogInit();
    StartFunc();
}

void MergeTutorialConditional_IntroducePowerUps::StartFunc() {
    Track("PowerUps_Start");
    CallRun();
    _tutorialProvider->ShowMessage(storyString, storyTransform.Get(), false);
    // At least one area has to be set up, for at(0) throws on an empty list.
    ShowVisibleArea(visibleProperties.at(0));
    StartRoutine(Teach());
}

Routine MergeTutorialConditional_IntroducePowerUps::Teach() {
    backImageObject->SetActive(true);
    eventHolder->OnPowerupClickedEvent.Add(*this, &MergeTutorialConditional_IntroducePowerUps::EndCall);
    co_await UntilDone();
    backImageObject->SetActive(false);
    // Removed once the lesson is over, or later powerup clicks would go on tracking its end.
    eventHolder->OnPowerupClickedEvent.RemoveAll(*this);
    Complete();
}

void MergeTutorialConditional_IntroducePowerUps::EndCall() {
    Track("PowerUps_End");
    SetIsDone(true);
}

}  // namespace DrelkAssets::Tutorial
