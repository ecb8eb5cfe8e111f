#pragma once

#include "merge/board/MergeTouchPressEnum.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class MergeGridCell;
class MergeGridSettingPref;

/// Opens and closes the menu that a long press on an item brings up, and removes the item once it is sold.
class MergeGridSettingManager : public Component {
public:
    static inline Ref<MergeGridSettingManager> instance;

    Ref<MergeGridSettingPref> _gridSettingPref;
    Ref<MergeEventHolderSciptable> eventHolder;

    /// Only `start` needs a cell.
    void ChangeState(MergeTouchPressEnum state, MergeGridCell* cell = nullptr);
    bool IsSettingCompleted() const;
    void ItemSold();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<MergeGridSettingPref> _currentGridSetting;
};
