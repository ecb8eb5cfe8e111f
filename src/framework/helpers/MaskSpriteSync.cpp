#include "framework/helpers/MaskSpriteSync.hpp"

#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"

void MaskSpriteSync::HandleStarted() {
    if (!mask) {
        mask = Object().Get<SpriteMask>();
    }
    CopySprite();
}

void MaskSpriteSync::HandleLateFrame() {
    if (connectedRenderer->sprite != current) {
        CopySprite();
    }
}

void MaskSpriteSync::CopySprite() {
    current = connectedRenderer->sprite;
    mask->sprite = current;
}
