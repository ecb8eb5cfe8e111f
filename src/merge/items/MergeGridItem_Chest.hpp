#pragma once

#include "framework/audio/ScriptableAudio.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "platform/scene/Component.hpp"

class ChestHolderScriptable;
class MergeEventHolderSciptable;
class MergeGridCell;
class MergeGridItem;
class MergeGridItem_ChestHelper;
class SaveIntScriptable;

/// A chest on the board. A tap scatters its items around it; the very first one holds what the tutorial needs.
class MergeGridItem_Chest : public Component {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeGridItem> _gridItem;
    Ref<ChestHolderScriptable> chestHolder;
    Ref<MergeGridItem_ChestHelper> chestHelper;
    Ref<SaveIntScriptable> saveIntChestOpened;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioOpen;

    void HandleCreated() override;

private:
    void ChangeState(ItemStateEnum state, ItemExtraEnum extra);
    void DropFixedItems(MergeGridCell& chestCell);
    /// Puts an item on the empty cell nearest to `center`, or into a bubble when there is none.
    void PutNear(MergeGridItem& item, const MergeGridCell& center, ItemExtraEnum extra,
                 const MergeCellList& reserved = {});
};

/// Tells a chest whether it is the tutorial's.
class MergeGridItem_ChestHelper : public Component {
public:
    Ref<MergeGridItem_Chest> gridItemChest;
    Ref<SaveIntScriptable> saveIntChestOpened;

    /// Asked once the chest has been counted as opened.
    bool IsFirstChest() const;
};
