#pragma once

#include "match3/powerups/PowerupItem.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"

class Sprite;
class SpriteRenderer;

/// Casts a shadow under something that flies over the board. Height is faked by size: the more the object has grown
/// since it was created, the larger its shadow and the further off it falls.
class FlyingItemShadowManager : public GridContentGraphicFollower<PowerupItem> {
public:
    /// How much of the object's growth the shadow follows.
    float sizeIncreaseRatio = 0;
    /// How far the shadow moves for each unit of growth.
    float distanceIncreaseRatio = 0;
    Ref<PooledComponent> shadowTemplate;
    /// On a powerup's graphic: casts the shadow while the powerup applies.
    bool createOnApply = false;
    bool followRotation = false;
    Vector3 shadowDirection{0.2f, -0.9f, 0};

    virtual void Activate(bool active);
    /// Casts a shadow in the shape of this picture.
    void Activate(const Ref<Sprite>& icon);

    void HandleCreated() override;
    void HandleLateFrame() override;
    void HandleDisabled() override { DropShadow(); }

protected:
    /// Null while there is no shadow.
    SpriteRenderer* ShadowRenderer() const;

private:
    void Follow(PowerupItem& powerup) final;
    void Unfollow(PowerupItem& powerup) final;
    void DropShadow();

    Vector3 graphicStartSize;
    Ref<PooledComponent> currentShadow;
};

/// Keeps the shadow in the shape of whatever the sprite on its own object shows.
class FlyingItemShadowManager_Update final : public FlyingItemShadowManager {
public:
    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    Ref<SpriteRenderer> targetRenderer;
};
