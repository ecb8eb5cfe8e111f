/*
 * Runs the profile menu and its tab buttons. On opening, the menu gives each button its position
 * and a callback; a click sends the position back to SelectTab, which has all the buttons compare
 * it with their own and show or hide their pages.
 */
#include "home/profile/MergeMenu_Profile.hpp"

#include "home/profile/MergeMenu_ProfileHelper.hpp"
#include "home/profile/MergeMenu_ProfileTabs.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void MergeMenu_ProfileButtonTab::HandleCreated() {
    // The lambda reads the index and the callback at the moment of the click, so it can be
    // registered before SetData has filled them in.
    mainButton->onClick.Add(*this, [this] { OnClickAction(index); });
}

void MergeMenu_ProfileButtonTab::SetData(int position, std::function<void(int)> onClickAction) {
    index = position;
    OnClickAction = std::move(onClickAction);
}

void MergeMenu_ProfileButtonTab::RefreshGraphic(int indexSelected) {
    const bool isSelected = index == indexSelected;
    buttonImage->sprite = buttonSprites.at(isSelected ? 1 : 0);
    if (isSelected) {
        tab->ShowTab();
    } else {
        tab->HideTab();
    }
}

void MergeMenu_Profile::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Profile::MenuClose);
}

void MergeMenu_Profile::HandleEnabled() {
    eventHolder->CallMenuOpenEventProfile.Add(*this, &MergeMenu_Profile::AddWaitingToOpen);
}

void MergeMenu_Profile::HandleDisabled() {
    eventHolder->CallMenuOpenEventProfile.RemoveAll(*this);
}

void MergeMenu_Profile::OpenNowExtra() {
    for (int i = 0; i < Lists::Count(buttonTabs); ++i) {
        buttonTabs[i]->SetData(i, [this](int index) { SelectTab(index); });
    }
    // Every opening starts on the first tab, whichever was selected last.
    SelectTab(0);
    profileHelper->RefreshName();
}

void MergeMenu_Profile::SelectTab(int index) {
    // All the buttons are redrawn, not just the new one, since the tab selected before has to hide
    // its page.
    for (const auto& button : buttonTabs) {
        button->RefreshGraphic(index);
    }
}

void MergeMenu_Profile::MenuClose() {
    // Ends any typing before the menu goes, so that the name field does not keep the focus.
    profileHelper->SafeDeactivateInput();
    eventHolder->CallMergeTesterActivationEvent.Raise();
    RemoveWaiting();
}
