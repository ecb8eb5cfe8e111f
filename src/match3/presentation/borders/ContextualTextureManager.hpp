#pragma once

#include "match3/presentation/borders/ContextualManager.hpp"

class Material;
class Sprite;
class SpriteRenderer;

/// Cuts a cell's body by one of six masks, turned to suit the sides on which the region ends.
class ContextualTextureManager : public ContextualManager {
public:
    Ref<SpriteRenderer> spriteRenderer;
    // Named after the sides that are open edges while the mask is not turned.
    Ref<Sprite> defaultMask;
    Ref<Sprite> topMask;
    Ref<Sprite> topRightMask;
    Ref<Sprite> topBottomMask;
    Ref<Sprite> topRightBottomMask;
    Ref<Sprite> topRightBottomLeftMask;
    /// The rim's inner corners. Each gets a copy in this material, one step above the body.
    std::vector<Ref<SpriteRenderer>> concaveCorners;
    Ref<Material> concaveCornerMaterial;

    void HandleCreated() override;

protected:
    virtual SceneObject& GetParentForConcaveCornerOverlay(SceneObject& concaveCorner) const { return concaveCorner; }

private:
    struct TurnedMask {
        Ref<Sprite> mask;
        float clockwiseDegrees;
    };

    void Refresh() final { UpdateTexture(); }
    void UpdateTexture();
    TurnedMask ChooseMask(const Neighbourhood& has) const;
    SpriteRenderer& CopyCorner(SpriteRenderer& corner) const;

    std::vector<Ref<SpriteRenderer>> concaveCornerOverlays;
};
