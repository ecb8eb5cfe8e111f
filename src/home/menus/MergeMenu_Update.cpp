/*
 * Checks the remote update record when the master is created, and at each change of it while the
 * master is enabled. An optional update puts a button on the HUD, whose press opens the menu; a
 * forced one opens the menu directly. The menu is told at each call whether the update is forced,
 * and hides its close button accordingly.
 */
#include "home/menus/MergeMenu_Update.hpp"

#include "home/hud/HUDButtonLayout.hpp"
#include "home/hud/HUDButton_Menus.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/ServiceSettings.hpp"
#include "services/remote/RemoteHolders.hpp"

void MergeMenu_Update::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Update::RemoveWaiting);
    mainButton->onClick.Add(*this, [this] {
        // An address that cannot be opened leads to the store's page, as none at all does: a forced update has no
        // other way out.
        if (!Device::Current().OpenUrl(remoteHolderUpdate->GetUpdateUrl())) {
            Device::Current().OpenUrl(ServiceSettings::StorePageUrl());
        }
    });
}

void MergeMenu_Update::MenuOpen(bool isForceUpdate) {
    // Before it is queued, for it may open at once.
    _isForceUpdate = isForceUpdate;
    AddWaitingToOpen();
}

void MergeMenu_Update::OpenNowExtra() {
    _canvas->sortingOrder = layerHolder->layerUpdateMenu;
    // Set both ways, because one menu may serve an optional update first and a forced one later.
    closeButton->Object().SetActive(!_isForceUpdate);
}

void MenuMaster_Update::HandleEnabled() {
    remoteHolderUpdateRemote->OnChangedEvent.Add(*this, &MenuMaster_Update::RefreshAll);
}

void MenuMaster_Update::HandleDisabled() {
    remoteHolderUpdateRemote->OnChangedEvent.RemoveAll(*this);
}

bool MenuMaster_Update::hasUpdate_Optional() const {
    return remoteHolderUpdateRemote->IsOptionalUpdate();
}

bool MenuMaster_Update::hasUpdate_Forced() const {
    return remoteHolderUpdateRemote->IsForcedUpdate();
}

void MenuMaster_Update::RefreshAll() {
    ActiveOptionalUpdate();
    ActiveForcedUpdate();
}

void MenuMaster_Update::ActiveOptionalUpdate() {
    // A later refresh finds `currentHUDButton` set and adds no second button. Without a layout
    // there is no button at all, yet a forced update still opens the menu.
    if (hasUpdate_Optional() && hudButtonLayout && !currentHUDButton) {
        const auto open = [self = Ref<MenuMaster_Update>(*this)] { self->CallOpenMenu(); };
        currentHUDButton = HUDButton_Update::Create(*hudButtonPref, hudButtonLayout->layoutTranform.Get(), open);
        hudButtonLayout->Rebuild();
    }
}

void MenuMaster_Update::ActiveForcedUpdate() {
    if (hasUpdate_Forced()) {
        CallOpenMenu();
    }
}

void MenuMaster_Update::CallOpenMenu() {
    // One menu is made at the first call and then reused. The forced state is read again here, so
    // a HUD button made for an optional update opens a menu without a close button once the record
    // has turned to forced.
    if (!currentMenuPref) {
        currentMenuPref = Instantiate(*menuPref, menuParent.Get());
    }
    currentMenuPref->MenuOpen(hasUpdate_Forced());
}
