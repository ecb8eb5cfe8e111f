#pragma once

#include "shop/cards/ShopBundleViewBase.hpp"

class Image;
class LocalizedText;
class Text;

/// A card that sells its bundle for money, as often as the player likes.
class ShopBundleView_PurchaseBase : public ShopBundleViewBase {
public:
    Ref<Text> priceText;

    const ShopResourceBundle& Bundle() const { return _resourceBundleInfo; }

protected:
    virtual void RefreshGraphic() {}

private:
    void Init(const ShopResourceBundle& bundle) override;
    void OnClickExtra() override;
    void UpdatePriceText();

    bool isBuying_ = false;
};

/// A wide card for gems, hearts, powerups and boosters together.
class ShopBundleView_Purchase_Large : public ShopBundleView_PurchaseBase {
public:
    Ref<LocalizedText> bundleText;
    Ref<Text> gemText;
    Ref<SceneObject> gemObject;
    std::vector<Ref<Text>> boosterTexts;
    Ref<SceneObject> boosterObject;
    Ref<Text> heartText;
    Ref<SceneObject> heartObject;
    Ref<Text> powerUpText;
    Ref<SceneObject> powerUpObject;
    Ref<Image> backgroundImage;
    Ref<Image> bundleIconImage;

private:
    void RefreshGraphic() override;
    void ShowResource(const ShopResourceClass& resource);
};

/// A small card for gems alone.
class ShopBundleView_Purchase_Small : public ShopBundleView_PurchaseBase {
public:
    Ref<Text> gemText;
    /// Optional: shows the bundle's icon, so that a greater pack looks greater.
    Ref<Image> bundleIconImage;

private:
    void RefreshGraphic() override;
};
