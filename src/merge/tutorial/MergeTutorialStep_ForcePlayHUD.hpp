#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"

#include <vector>

class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;

namespace DrelkAssets::Tutorial {

/// After the lessons on the board, leaves the player nothing but the Play button, and starts the level.
class MergeTutorialStep_ForcePlayHUD : public MergeTutorialStep_Base {
public:
    std::vector<TutorialVisibleArea::Properties> visibleProperties;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeMenu_Play> mergeMenuPlay;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    /// Beyond this level it counts as done.
    int levelAvailable = 2;

    bool IsDone() override;
    void Init() override;
    void StartFunc() override;
    void ForceEndCall() override;
    void HandleVisibleAreaDeactivate();
    void ResetIsDone() { SetIsDone(false); }

private:
    Routine Teach();
    void EndCall();

    bool forceEndCallBool = false;
};

}  // namespace DrelkAssets::Tutorial
