#pragma once

#include "shop/cards/ShopCard.hpp"
#include "shop/catalogue/ShopMergeBundle.hpp"

class Button;
class Image;
class LocalizationParameters;
class LocalizedText;
class MergeEventHolderSciptable;
class MergeItemHolderScriptable;
class ResourceHolderScriptable;
class SaveIntScriptable;
class ShopBundleHolderSciptable;
class Sprite;
class Text;

/// A card that sells a merge item for coins. What is bought waits in a bubble over the board.
class ShopBundleMergePref : public ShopCard {
public:
    Ref<LocalizedText> nameText;
    Ref<LocalizationParameters> levelText;
    Ref<LocalizationParameters> numberToBuyText;
    Ref<Image> iconImage;
    Ref<Sprite> lockSprite;
    Ref<Text> priceText;
    Ref<MergeItemHolderScriptable> _itemHolder;
    Ref<Button> purchaseButton;
    Ref<Button> lockButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ResourceHolderScriptable> resourceHolder;
    LocalizedString notEnoughResourceToast;
    Ref<SaveIntScriptable> saveIntOpenGridCell;
    LocalizedString openMoreGridToastString;
    LocalizedString purchaseDoneToastString;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    Ref<SceneObject> soldOutObject;

    /// Called on the template.
    ShopBundleMergePref& Create(SceneObject* parent, std::shared_ptr<ShopMergeBundle> bundle) const;

    void SetInfo(std::shared_ptr<ShopMergeBundle> bundle);
    void SetData(float newShowDelay);
    /// Whether too few of the board's cells are open.
    bool IsLockToShow() const;
    void Purchase();
    void OnLockButton();

    void HandleStarted() override;

private:
    void RefreshGraphic();
    void ShowItem();

    std::shared_ptr<ShopMergeBundle> _mergeBundleInfo;
};
