/*
 * Opens menus one after another from a single list. Adding or removing a menu ends in OpenNext,
 * which starts OpenHeadSoon unless a menu is on screen or an opening is already pending. That
 * routine waits, then opens whatever stands first by then. Since a shown menu stays listed, it
 * holds the others back until RemoveInQueue takes it out.
 */
#include "home/queue/MergeMenuManager.hpp"

#include "home/queue/MergeMenu_Base.hpp"
#include "home/views/TouchBlocker.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeWorldHelper.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <algorithm>
#include <limits>

namespace {

/// Long enough for the tap that closed one menu not to land on the next.
constexpr float kOpenDelay = 0.11f;

}  // namespace

void MergeMenuManager::HandleCreated() {
    if (!instance) {
        instance = *this;
    }
}

// Destroyed menus can still hold an entry here, so empty ones don't count.
bool MergeMenuManager::HasMenuInQueue() const {
    return std::ranges::any_of(_menuQueue, [](const auto& menu) { return menu != nullptr; });
}

MenuEnum MergeMenuManager::ShownMenu() const {
    const auto shown = std::ranges::find_if(_menuQueue, [](const auto& menu) { return menu && menu->IsOpen(); });
    return shown == _menuQueue.end() ? MenuEnum::None : (*shown)->GetMenuEnum();
}

void MergeMenuManager::AddInQueue(MergeMenu_Base& menu, bool isInsertLast, bool usePriority) {
    ForgetDestroyedMenus();
    const MenuEnum id = menu.GetMenuEnum();
    const bool isQueued = std::ranges::any_of(_menuQueue, [id](const auto& other) { return other->menuEnum == id; });
    // A duplicate is only logged; it still joins the queue.
    if (isQueued && !Lists::Contains(duplicatePossibleList, id)) {
        Log::Error("ERROR: trying to add wrong duplicate menu {}", ToString(id));
    }

    _menuQueue.insert(isInsertLast ? _menuQueue.end() : _menuQueue.begin(), menu);
    if (usePriority) {
        // The sort has to be stable: unlisted menus all share one rank and keep their order only
        // that way. It may also move a newcomer ahead of the menu on screen, which stays open all
        // the same.
        std::ranges::stable_sort(_menuQueue, {}, [this](const auto& queued) { return RankOf(queued->menuEnum); });
    }
    OpenNext();
}

void MergeMenuManager::RemoveInQueue(MergeMenu_Base& menu) {
    OnMenuActionEvent.Raise(menu.GetMenuEnum(), false);
    Lists::Remove(_menuQueue, &menu);
    ForgetDestroyedMenus();
    if (_menuQueue.empty()) {
        eventHolder->CallMenuCloseForIdleHelperEvent.Raise();
    }
    OpenNext();
}

// Has to run before code that dereferences the entries unchecked, as AddInQueue and OpenNext do.
void MergeMenuManager::ForgetDestroyedMenus() {
    std::erase(_menuQueue, nullptr);
}

// With three menus listed the ranks are 0, 1 and 2, and any other menu gets the largest int.
int MergeMenuManager::RankOf(MenuEnum menu) const {
    const int rank = Lists::IndexOf(orderMenuList, menu);
    return rank >= 0 ? rank : std::numeric_limits<int>::max();
}

void MergeMenuManager::OpenNext() {
    const bool isShowing = std::ranges::any_of(_menuQueue, [](const auto& menu) { return menu->IsOpen(); });
    if (_menuQueue.empty() || isShowing || pendingOpen_.IsRunning()) {
        return;
    }
    eventHolder->CallMenuOpenForIdleHelperEvent.Raise();
    pendingOpen_ = StartRoutine(OpenHeadSoon());
}

Routine MergeMenuManager::OpenHeadSoon() {
    // A menu may be asked for while the scene is still being created, before there is a world to ask.
    co_await Until([] { return MergeWorldHelper::Instance && MergeWorldHelper::Instance->CanMenuOpen(); });
    TouchBlocker::Instance->ActiveBlocker(kOpenDelay);
    co_await Seconds(kOpenDelay);

    // Let go first: a menu that closes while it opens has to be able to start the next one's turn.
    pendingOpen_.Reset();
    // Menus may have come, gone or been destroyed during the wait, so the head is read only now,
    // and there may be none.
    ForgetDestroyedMenus();
    if (!_menuQueue.empty()) {
        MergeMenu_Base& menu = *_menuQueue.front();
        menu.OpenNow();
        OnMenuActionEvent.Raise(menu.GetMenuEnum(), true);
    }
}
