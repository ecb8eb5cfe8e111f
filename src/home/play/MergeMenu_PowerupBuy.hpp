#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "services/wallet/ShopEnum.hpp"

class Button;
class Image;
class LocalizationParameters;
class LocalizedText;
class MergeEventHolderSciptable;
class ResourceHolderScriptable;
class ShopBundleHolderSciptable;
class SpriteHolderScriptable;
class Text;
class TextHolderScriptable;

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

/// Sells a pack of the powerup that the player has run out of, and then leads back to the play menu.
class MergeMenu_PowerupBuy : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<Button> mainButton;
    Ref<Text> priceText;
    /// How many a pack holds.
    Ref<Text> countText;
    Ref<LocalizedText> titleText;
    /// With the parameter "NAME".
    Ref<LocalizationParameters> contentText;
    Ref<Image> itemImage;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    Ref<TextHolderScriptable> textHolder;
    Ref<SpriteHolderScriptable> spriteHolder;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;
    int itemCount = 3;

    /// To the nearest hundred gems.
    static int PackPrice(int unitPrice, int count);

    void MenuOpen(ShopEnum type);
    void MenuClose();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void Buy();

    ShopEnum _powerupType = ShopEnum::PowerUpRocket;
    int _price = 0;
};
