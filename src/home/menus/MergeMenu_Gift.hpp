#pragma once

#include "home/queue/MergeMenu_Base.hpp"

class Button;
class MenuMaster_Gift;
class ShopBundleOfferDisplayer;

/// Shows a gift that was sent to this player. Claiming it is the only way out.
class MergeMenu_Gift : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<ShopBundleOfferDisplayer> shopBundleOfferDisplayer;

    static MergeMenu_Gift& Create(const MergeMenu_Gift& menuTemplate, SceneObject* parent);

    void InitData(MenuMaster_Gift& master);
    void MenuOpen() { AddWaitingToOpen(); }

private:
    void AwakeExtra() override;
    void OpenNowExtra() override { ShowGift(); }
    void ShowGift();
    void Claim();

    Ref<MenuMaster_Gift> _master;
};
