/*
 * Carries a menu from request to close: with a queue in the scene the request is only registered
 * and the queue calls OpenNow later, without one OpenNow runs straight away.
 */
#include "home/queue/MergeMenu_Base.hpp"

#include "home/queue/MergeMenuManager.hpp"

void MergeMenu_Base::HandleCreated() {
    ShowContent(false);
    AwakeExtra();
}

bool MergeMenu_Base::IsMenuManagerExist() {
    return static_cast<bool>(MergeMenuManager::instance);
}

void MergeMenu_Base::AddWaitingToOpen() {
    if (IsMenuManagerExist()) {
        MergeMenuManager::instance->AddInQueue(*this, /*isInsertLast=*/true, /*usePriority=*/true);
    } else {
        OpenNow();
    }
}

void MergeMenu_Base::AddWaitingToOpenNext() {
    if (IsMenuManagerExist()) {
        MergeMenuManager::instance->AddNextInQueue(*this);
    } else {
        OpenNow();
    }
}

void MergeMenu_Base::RemoveWaiting() {
    // Cleared before leaving the queue, so that listeners told of the closing no longer find this
    // menu open.
    isOpen = false;
    if (IsMenuManagerExist()) {
        MergeMenuManager::instance->RemoveInQueue(*this);
    }
    ShowContent(false);
}

void MergeMenu_Base::OpenNow() {
    isOpen = true;
    ShowContent(true);
    OpenNowExtra();
}

void MergeMenu_Base::ShowContent(bool isShown) {
    if (content) {
        content->SetActive(isShown);
    }
}
