#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;

namespace DrelkAssets::Tutorial {

/// Welcomes the player in a few lines, the last of which leads to the Play button and straight into the first level.
/// It plays on every visit until that level is won.
class MergeTutorialStep_FirstStory : public MergeTutorialStep_Base {
public:
    std::vector<LocalizedString> storyStrings;
    /// One for each line.
    std::vector<TutorialVisibleArea::Properties> visibleProperties;
    Ref<SceneObject> storyTransform;
    Ref<SceneObject> backImageObject;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeMenu_Play> mergeMenuPlay;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    bool IsDone() override;
    void Init() override;
    void StartFunc() override;
    void ForceEndCall() override;

private:
    Routine Tell();
    void TouchFunc();
    void ShowLine();
    void EndIfTold();

    int touchCount = 0;
    bool forceEndCallBool = false;
    bool localDoneBool = false;
};

}  // namespace DrelkAssets::Tutorial
