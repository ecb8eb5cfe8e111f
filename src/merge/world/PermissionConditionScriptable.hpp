#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"

struct MergeItemInfoClass;
class PlayMatch3HolderScriptable;
class SaveIntScriptable;

/// Answers one yes-or-no question for the board and the menus.
class PermissionConditionScriptable : public Asset {
public:
    Event<> OnChangeCondition;

    virtual bool CanExecute() { return true; }
};

/// Keeps the very first chest where the tutorial points at it.
class PermissionConditionScriptable_ChestDrag : public PermissionConditionScriptable {
public:
    Ref<SaveIntScriptable> saveIntChestOpened;

    bool CanExecute() override;
    bool CanExecuteSpecific(const MergeItemInfoClass& item) const;
};

/// Holds back the fanfare for new items until the tutorial is over.
class PermissionConditionScriptable_ShowDiscovery : public PermissionConditionScriptable {
public:
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    int showLevel = 3;

    bool CanExecute() override;
};
