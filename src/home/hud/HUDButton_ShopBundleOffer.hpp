/*
 * Declares a HUD button that carries its own bundle and click action, both filled in by Create, so
 * a button made in another way has a default bundle and does nothing of its own on a tap.
 */
#pragma once

#include "home/hud/HUDButton.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class Button;
class Text;
class TimerDisplayer;

/// Stands on the HUD for a timed offer, and counts down to its end.
class HUDButton_ShopBundleOffer : public HUDButton {
public:
    Ref<Button> mainButton;
    Ref<Text> timerText;
    Ref<TimerDisplayer> timerDisplayer;

    static HUDButton_ShopBundleOffer& Create(const HUDButton_ShopBundleOffer& buttonTemplate, SceneObject* parent,
                                             Action clickAction, const ShopResourceBundle& bundle);

    // Refers to the copy inside the button, so it must not be kept for longer than the button
    // lives.
    const ShopResourceBundle& Bundle() const { return _currentShopResourceBundle; }
    void OnClickButton() override;

    void HandleCreated() override { ListenTo(*mainButton); }

private:
    ShopResourceBundle _currentShopResourceBundle;
    Action _onClickEvent;
};
