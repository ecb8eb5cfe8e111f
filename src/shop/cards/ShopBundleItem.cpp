/*
 * Clones the template under a parent and fills the clone with the sprite for the resource's type
 * and its count in digits. RefreshGraphic can run again to show another resource.
 */
#include "shop/cards/ShopBundleItem.hpp"

#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"

ShopBundleItem& ShopBundleItem::Create(SceneObject* parent, const ShopResourceClass& resource) const {
    ShopBundleItem& item = Instantiate(*this, parent);
    item.RefreshGraphic(resource);
    return item;
}

void ShopBundleItem::RefreshGraphic(const ShopResourceClass& resource) {
    icon->sprite = spriteHolder->GetSprite(resource.type);
    amountText->text = std::to_string(resource.count);
}
