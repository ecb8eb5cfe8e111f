#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "framework/tutorial/TutorialVisibleArea.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"

#include <string>
#include <vector>

class MergeEventHolderSciptable;
class MergeGridCell;
class PlayMatch3HolderScriptable;
class SaveIntScriptable;

// The three lessons on the board. They are given on the way to level 2, and count as done at any later level.
namespace DrelkAssets::Tutorial {

/// Has the player bring the first chest from the HUD into the garden, as soon as it has arrived there.
class MergeTutorialStep_ChestDrop : public MergeTutorialStep_Base {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    /// The chests that wait in the HUD.
    Ref<SaveIntScriptable> saveIntChest;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    void Init() override;
    void StartFunc() override;
    void HandleDisabled() override;

private:
    void TryStart();
    Routine Teach();
    void EndCall();
};

/// Has the player open the chest on the board.
class MergeTutorialStep_ChestOpen : public MergeTutorialStep_Base {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    /// Its target becomes the chest's cell.
    TutorialVisibleArea::Properties targetVisibleAreaProperty;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    void Init() override;
    void StartFunc() override;
    void EndCall();

private:
    Routine Teach();
};

/// Guides one drag that makes a merge, and allows no other meanwhile.
class MergeTutorialStep_TeachMerge : public MergeTutorialStep_Base {
public:
    std::string partialNameGameAnalytics;
    Ref<TutorialHandDragManager> _handDragManager;
    /// Where the drag ends, and then where it starts.
    std::vector<Ref<MergeGridCell>> gridCellToDrag;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;

    void Init() override;
    void StartFunc() override;
    void EndCall();

private:
    Routine Teach();
};

}  // namespace DrelkAssets::Tutorial
