/*
 * Menu for one offer balloon at a time. `Create` ties it to the master that receives purchases,
 * and `MenuOpen` ties it to a balloon. The main button depends on the second step, since it uses
 * the purchase helper taken from that balloon.
 */
#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "shop/balloons/ShopBalloonBundle.hpp"

class BubbleMaster_Balloon;
class Button;
class Image;
class LocalizationParameters;
class LocalizedText;
class MergeBubblePref_Balloon;
class MergeItemHolderScriptable;
class OffSignDisplayer;
class ShopBundleOfferPurchase;
class Text;
class TimerDisplayer;

/// Shows the item inside an offer balloon with its price and the time that is left, and sells it.
class MergeMenu_Balloon : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<Button> closeButton;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<Image> itemIcon;
    Ref<LocalizedText> titleText;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<OffSignDisplayer> offSignDisplayer;
    /// With the parameter "LEVEL".
    Ref<LocalizationParameters> levelParam;
    Ref<Text> priceText;

    static MergeMenu_Balloon& Create(const MergeMenu_Balloon& menuTemplate, SceneObject* parent,
                                     BubbleMaster_Balloon& master);

    void MenuOpen(MergeBubblePref_Balloon& balloon);
    void MenuClose();

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void ShowPrice(const std::string& price);
    void Deliver(const ShopBalloonBundle& bought);

    // The balloon of the latest `MenuOpen`; its uid is what a reported purchase is compared with.
    ShopBalloonBundle _balloonBundle;
    // Empty until the first `MenuOpen`, which is why `MenuClose` tests it.
    Ref<ShopBundleOfferPurchase> _offerHelper;
    Ref<BubbleMaster_Balloon> _master;
};
