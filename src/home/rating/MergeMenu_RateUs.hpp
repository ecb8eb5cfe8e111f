#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/device/Device.hpp"
#include "platform/text/LocalizedString.hpp"

class Button;
class Canvas;
class Image;
class MergeEventHolderSciptable;
class MergeLayerHolderScriptable;
class MergeMenu_RateUsStarManager;
class Sprite;

/// Asks for one to five stars. Five lead on to the game's page in the store.
class MergeMenu_RateUs : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<Button> mainButton;
    Ref<Image> mainButtonImage;
    /// While no star is chosen, and once one is.
    std::vector<Ref<Sprite>> mainButtonSprites;
    Ref<MergeMenu_RateUsStarManager> starManager;
    Ref<Canvas> _canvas;
    Ref<MergeLayerHolderScriptable> layerHolder;
    LocalizedString rateUsDoneString;
    LocalizedString rateUsNoStarSelectedString;
    Ref<MergeEventHolderSciptable> eventHolder;

    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }
    void MainAction();
    void RefreshButton(int starCount);
    void RateInStore(int starCount);

    void HandleEnabled() override { RefreshButton(0); }
    void HandleApplicationFocus(bool hasFocus) override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;

    ScreenOrientation originalOrientation = ScreenOrientation::Portrait;
    bool orientationChanged = false;
};
