#pragma once

#include "platform/scene/Component.hpp"

class Sprite;
class SpriteMask;
class SpriteRenderer;

/// Keeps a mask in the shape of whatever a renderer shows.
class MaskSpriteSync : public Component {
public:
    Ref<SpriteRenderer> connectedRenderer;
    /// None is the mask of its own object.
    Ref<SpriteMask> mask;

    void HandleStarted() override;
    void HandleLateFrame() override;

private:
    void CopySprite();

    Ref<Sprite> current;
};
