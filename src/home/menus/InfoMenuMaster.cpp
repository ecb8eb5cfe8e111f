/*
 * Listens for requests while enabled, takes the first template in the list whose type matches, and
 * instantiates it under its own object. The new panel then looks after itself until its close
 * button destroys it.
 */
#include "home/menus/InfoMenuMaster.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"

InfoMenu_Base& InfoMenu_Base::Create(SceneObject* parent, Action onClosed) const {
    InfoMenu_Base& panel = Instantiate(*this, parent);
    panel.closeAction = std::move(onClosed);
    return panel;
}

void InfoMenu_SimpleInfo::HandleCreated() {
    closeButton->onClick.Add(*this, &InfoMenu_SimpleInfo::CloseMenu);
}

void InfoMenu_SimpleInfo::CloseMenu() {
    // Moved to a local first, because the member goes when the object is destroyed, and the
    // callback runs after that.
    const Action onClosed = std::move(closeAction);
    Object().DestroyImmediately();
    if (onClosed) {
        onClosed();
    }
}

void InfoMenuMaster::HandleEnabled() {
    eventHolder->CallMenuOpenInfoEvent.Add(*this, &InfoMenuMaster::Open);
}

void InfoMenuMaster::HandleDisabled() {
    eventHolder->CallMenuOpenInfoEvent.RemoveAll(*this);
}

void InfoMenuMaster::Open(InfoMenuEnum type) {
    for (const auto& panel : InfoMenuList) {
        if (panel->IsSameType(type)) {
            panel->Create(&Object(), {});
            return;
        }
    }
    // In the order of the enum's values: a new value needs a name here, or the index runs past the
    // array.
    static constexpr const char* kNames[] = {"None", "MagicBook", "DeletingMergeItem"};
    Log::Error("ERROR: info menu NOT found type.{}", kNames[static_cast<int>(type)]);
}
