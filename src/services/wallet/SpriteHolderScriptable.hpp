#pragma once

#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <algorithm>
#include <vector>

class Sprite;

struct SpriteResourceClass {
    ShopEnum Type = ShopEnum::Gem;
    Ref<::Sprite> Sprite;
};

/// The icon of each kind of resource.
class SpriteHolderScriptable : public Asset {
public:
    /// For a kind without an entry.
    Ref<Sprite> nullSprite;
    std::vector<SpriteResourceClass> spriteResources;

    Ref<Sprite> GetSprite(ShopEnum type) const {
        const auto entry = std::ranges::find(spriteResources, type, &SpriteResourceClass::Type);
        return entry == spriteResources.end() ? nullSprite : entry->Sprite;
    }
};
