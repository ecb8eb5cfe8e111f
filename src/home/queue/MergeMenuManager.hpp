#pragma once

#include "home/queue/MenuEnum.hpp"
#include "platform/scene/Component.hpp"

class MergeEventHolderSciptable;
class MergeMenu_Base;

/// The queue that opens the home scene's menus one at a time. The menu on screen stays in it until it closes.
class MergeMenuManager : public Component {
public:
    static inline Ref<MergeMenuManager> instance;

    /// Menus that stand earlier here open earlier; those that are missing open last, in order of arrival.
    std::vector<MenuEnum> orderMenuList;
    /// The menus that are meant to wait more than once.
    std::vector<MenuEnum> duplicatePossibleList;
    Ref<MergeEventHolderSciptable> eventHolder;
    /// True when a menu has opened, false when one leaves the queue.
    Event<MenuEnum, bool> OnMenuActionEvent;

    bool HasMenuInQueue() const;
    /// None between two menus.
    MenuEnum ShownMenu() const;
    /// The menus that wait their turn and the one on screen, which need not stand first. A menu destroyed while it
    /// waited leaves an empty entry until a menu is next added, removed or opened.
    const std::vector<Ref<MergeMenu_Base>>& QueuedMenus() const { return _menuQueue; }

    void AddInQueue(MergeMenu_Base& menu, bool isInsertLast, bool usePriority);
    void AddNextInQueue(MergeMenu_Base& menu) { AddInQueue(menu, false, false); }
    void RemoveInQueue(MergeMenu_Base& menu);

    void HandleCreated() override;

private:
    void ForgetDestroyedMenus();
    int RankOf(MenuEnum menu) const;
    void OpenNext();
    Routine OpenHeadSoon();

    std::vector<Ref<MergeMenu_Base>> _menuQueue;
    RoutineHandle pendingOpen_;
};
