#pragma once

#include "home/hud/HUDButton.hpp"
#include "services/wallet/ShopEnum.hpp"

class MergeEventHolderSciptable;
class ResourceHolderScriptable;
class Text;

/// A counter that flying rewards of its resource make for.
class HUDButton_Resource_Base : public HUDButton {
public:
    virtual ::ShopEnum ShopEnum() const = 0;
    /// Where they land.
    virtual SceneObject& IconPosition() const = 0;
};

/// Shows how much of one resource the wallet holds.
class HUDButton_Resource : public HUDButton_Resource_Base {
public:
    ::ShopEnum _shopEnum = ::ShopEnum::Gem;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<Text> amountText;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<SceneObject> iconPosition;

    ::ShopEnum ShopEnum() const override { return _shopEnum; }
    SceneObject& IconPosition() const override { return *iconPosition; }

    void RefreshText();
    void OpenShop();

    void HandleCreated() override;
    void HandleEnabled() override { RefreshText(); }
    void HandleStarted() override { RefreshText(); }
};
