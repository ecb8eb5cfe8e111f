#pragma once

#include "framework/screens/UiScreen.hpp"

class BoosterBase;
class Button;
class Image;
class IResource;
class IResourcePriceDisplayer;
class LocalizedText;
class Text;

/// Sells a few of a booster to a player who has run out. They are not used by being bought.
class BoosterPurchaseScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    Ref<Image> boosterIcon;
    Ref<LocalizedText> boosterName;
    Ref<LocalizedText> boosterDescription;
    /// How many one purchase adds.
    int count = 0;
    Ref<Text> countText;
    /// Formats `count` for `countText`.
    std::string countString = "x{0}";
    Ref<Button> purchaseButton;
    Ref<IResourcePriceDisplayer> serializablePriceDisplayer;
    /// What it is paid with.
    Ref<IResource> serializableResource;
    Event<> onNotEnoughResource;

    void Show(BoosterBase& booster);

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void Purchase();

    /// Until it has been bought.
    Ref<BoosterBase> _booster;
};
