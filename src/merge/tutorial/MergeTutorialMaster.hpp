#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class MergeGridCell;

/// An item of the first chest, and the cell that it lands on.
struct ChestFixItemClass {
    MergeItemInfoClass itemInfo;
    Ref<MergeGridCell> gridCell;
};

/// While it is on, the only drag on the map is from one cell to one other.
struct MergeTutorialDragItemLimitClass {
    bool isLimit = false;
    Ref<MergeGridCell> gridCell_pickUp;
    Ref<MergeGridCell> gridCell_pickDown;
};

/// What the tutorial asks of the board.
class MergeTutorialMaster_HelperData : public Component {
public:
    std::vector<ChestFixItemClass> ChestFixItems;
    MergeTutorialDragItemLimitClass dragItemLimitInfo;
};

/// Runs the merge tutorial: always the first step that is not done yet.
class MergeTutorialMaster : public Component {
public:
    static inline Ref<MergeTutorialMaster> instance;

    /// Its children carry the steps, in order.
    Ref<SceneObject> stepParent;
    Ref<MergeTutorialMaster_HelperData> tutorialHelperData;
    /// After every choice of a step, also when none is left.
    Event<> OnStepChangedEvent;

    bool HasCurrentTutorial() const;
    bool IsDragItemLimited() const { return tutorialHelperData->dragItemLimitInfo.isLimit; }
    /// The same for the scene's master, if it has one.
    static bool IsDraggingLimited() { return instance && instance->IsDragItemLimited(); }

    void HandleCreated() override;
    void HandleStarted() override { InitStep(); }

private:
    void InitStep();

    std::vector<Ref<DrelkAssets::Tutorial::MergeTutorialStep_Base>> tutorialSteps;
    Ref<DrelkAssets::Tutorial::MergeTutorialStep_Base> currentTutorialStep;
};
