#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "platform/scene/Component.hpp"

/// Puts random items on the board, for trying things out.
class DummyMergeHelper : public Component {
public:
    MergeCellList MergeGrids;

    void CreateStartMergeItem();
    /// On the first cell without an item, if there is one.
    void DropRandomItem(int level);

    void HandleStarted() override { CreateStartMergeItem(); }
};
