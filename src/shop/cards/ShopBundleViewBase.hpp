#pragma once

#include "shop/bundles/ShopResourceBundle.hpp"
#include "shop/cards/ShopCard.hpp"

class Button;
class ResourceHolderScriptable;
class ShopBundleHolderSciptable;
class TextHolderScriptable;

/// A card of the shop's first tab. Its animator also has the state "ClickBounce".
class ShopBundleViewBase : public ShopCard {
public:
    Ref<ResourceHolderScriptable> resourceHolder;
    /// Whether the short shop shows it.
    bool IsFeatured = false;
    Ref<Button> _button;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    Ref<TextHolderScriptable> textHolder;

    /// Called on the template. A card that sells nothing needs no bundle.
    ShopBundleViewBase& Create(SceneObject* parent, const ShopResourceBundle& bundle = {}) const;

    void SetData(bool active, float newShowDelay);
    void Activation(bool active) { Object().SetActive(active); }
    void AddClickAction(Action action) { _OnClickAction.Add(*this, std::move(action)); }
    void AddResource(const ShopResourceClass& resource);

    void HandleStarted() override;

protected:
    virtual void Init(const ShopResourceBundle& bundle) = 0;
    virtual void OnClickExtra() = 0;

    ShopResourceBundle _resourceBundleInfo;
    Event<> _OnClickAction;

private:
    void OnClick();
};

/// Unfolds the short shop into the full one.
class ShopBundleView_ShowMore : public ShopBundleViewBase {
    void Init(const ShopResourceBundle&) override {}
    void OnClickExtra() override { _OnClickAction.Raise(); }
};
