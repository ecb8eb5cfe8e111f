#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "home/queue/MenuEnum.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;
class RemoteHolder_ABTest;

namespace DrelkAssets::Tutorial {

/// Points out the powerups in the play menu when the first one unlocks. It starts by itself, not in the master's turn.
class MergeTutorialConditional_IntroducePowerUps : public MergeTutorialStep_Base {
public:
    LocalizedString storyString;
    std::vector<TutorialVisibleArea::Properties> visibleProperties;
    Ref<SceneObject> storyTransform;
    Ref<SceneObject> backImageObject;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<RemoteHolder_ABTest> remoteABTest;

    void Init() override;
    void StartFunc() override;
    void ForceEndCall() override { EndCall(); }

    void HandleStarted() override;
    void HandleDisabled() override;

private:
    void OnMenuAction(MenuEnum menu, bool isOpened);
    Routine Teach();
    void EndCall();
};

}  // namespace DrelkAssets::Tutorial
