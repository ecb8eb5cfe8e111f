#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class MergeEventHolderSciptable;
class MergeGridTouch;
class PlayMatch3HolderScriptable;
class ViewScreenGridCellsHandler;

/// One kind of hint for a player who does not know what to do next.
class MergeIdleHelperPart_Base : public Component {
public:
    /// False when it has nothing to suggest.
    virtual bool TryShow() { return false; }
    virtual void Hide() {}
};

/// Shows the first hint that applies once the board has been left alone for a while. Any touch hides it again.
class MergeIdleHelperManager : public Component {
public:
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<MergeGridTouch> gridTouch;
    Ref<MergeEventHolderSciptable> eventHolder;
    /// The most useful first.
    std::vector<Ref<MergeIdleHelperPart_Base>> helperParts;
    Ref<ViewScreenGridCellsHandler> viewScreenGridCellsHandler;

    /// Hides every hint and, where hints are allowed, starts waiting again.
    void ActiveHelper();
    void DeactiveHelper();
    void ActiveBlock() { _isBlockActive = true; }
    void DeactivateBlock() { _isBlockActive = false; }
    void ActiveHelperAndBlocker();
    void DeactivateHelperAndBlocker();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleFrame() override;
    void HandleDisabled() override;

private:
    void ShowHint();

    bool _isBlockActive = false;
    /// Stays set while the hint shows.
    RoutineHandle activeRoutine;
};
