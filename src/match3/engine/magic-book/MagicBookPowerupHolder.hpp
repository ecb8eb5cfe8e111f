#pragma once

#include "match3/engine/kinds/ContentKinds.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class IPowerupItem;
class Sprite;
class SpriteRenderer;

/// A place on the magic book's page. It shows a picture of its powerup, which fades to reveal the real one.
class MagicBookPowerupHolder final : public Component {
public:
    struct PowerupSprite {
        ItemTypeEnum powerup;
        Ref<Sprite> sprite;
    };

    Ref<SpriteRenderer> spriteRenderer;
    /// The line clearer's picture is the vertical one.
    std::vector<PowerupSprite> powerupSprites;
    float spriteFadeDuration = 0;
    AnimationCurve spriteFadeCurve;

    void Set(IPowerupItem& powerup);
    Routine FadeSprite(float delay);
};

/// One layout of holders on the page.
struct MagicBookPowerupHolderGroup {
    std::vector<Ref<MagicBookPowerupHolder>> holders;

    int Count() const { return static_cast<int>(holders.size()); }
    MagicBookPowerupHolder& operator[](int index) const { return *holders.at(static_cast<size_t>(index)); }
};
