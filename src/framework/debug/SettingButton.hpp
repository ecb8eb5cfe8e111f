#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/Button.hpp"

/// Makes the button of its object open and close something by turns.
class SettingButton : public Component {
public:
    bool isOpen = false;
    Event<bool> onClicked;
    Event<> onClickedTrue;
    Event<> onClickedFalse;

    void ButtonClickedEventHandler() {
        isOpen = !isOpen;
        onClicked.Raise(isOpen);
        (isOpen ? onClickedTrue : onClickedFalse).Raise();
    }

    void HandleCreated() override {
        Object().Get<Button>().onClick.Add(*this, &SettingButton::ButtonClickedEventHandler);
    }
};
