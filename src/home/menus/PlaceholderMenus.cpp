/*
 * Both buttons do the same: they take the menu out of the queue.
 */
#include "home/menus/PlaceholderMenus.hpp"

#include "platform/ui/Button.hpp"

void MergeMenu_Sample::AwakeExtra() {
    mainButton->onClick.Add(*this, &MergeMenu_Sample::RemoveWaiting);
    closeButton->onClick.Add(*this, &MergeMenu_Sample::RemoveWaiting);
}
