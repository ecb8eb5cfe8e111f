/*
 * Routes a control's tap to OnClickButton, which is virtual, so a subclass's override is reached.
 */
#include "home/hud/HUDButton.hpp"

#include "platform/ui/Button.hpp"

void HUDButton::ListenTo(Button& button) {
    button.onClick.Add(*this, &HUDButton::OnClickButton);
}
