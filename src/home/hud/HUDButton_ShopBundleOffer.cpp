/*
 * Builds an offer's button from a template and passes its taps on to the action given to Create,
 * after the shared HUDButton handling.
 */
#include "home/hud/HUDButton_ShopBundleOffer.hpp"

#include "home/views/TimerDisplayer.hpp"
#include "platform/scene/Templates.hpp"

HUDButton_ShopBundleOffer& HUDButton_ShopBundleOffer::Create(const HUDButton_ShopBundleOffer& buttonTemplate,
                                                             SceneObject* parent, Action clickAction,
                                                             const ShopResourceBundle& bundle) {
    HUDButton_ShopBundleOffer& button = Instantiate(buttonTemplate, parent);
    button._onClickEvent = std::move(clickAction);
    button._currentShopResourceBundle = bundle;
    // The end time is read from the button's own copy of the bundle, so the copy has to be made
    // first.
    button.timerDisplayer->OnShowEnable(button._currentShopResourceBundle.EndTime(), /*isClockVersion=*/true);
    return button;
}

void HUDButton_ShopBundleOffer::OnClickButton() {
    HUDButton::OnClickButton();
    // An offer may come without an action; calling an empty one would throw.
    if (_onClickEvent) {
        _onClickEvent();
    }
}
