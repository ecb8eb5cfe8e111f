#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class Image;
class SpriteHolderScriptable;
class Text;

/// The icon and count of one resource.
class ShopBundleItem : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amountText;
    Ref<SpriteHolderScriptable> spriteHolder;
    // For trying out a look.
    ShopEnum testShopEnum = ShopEnum::Gem;
    std::string testString;

    /// Called on the template.
    ShopBundleItem& Create(SceneObject* parent, const ShopResourceClass& resource) const;
    void RefreshGraphic(const ShopResourceClass& resource);
};
