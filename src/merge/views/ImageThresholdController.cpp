/*
 * Decides whether a touch hits the image by comparing the sprite's alpha under it with the
 * threshold last put into effect.
 */
#include "merge/views/ImageThresholdController.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScreenPoints.hpp"

bool ImageThresholdController::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    const Image& image = Object().Get<Image>();
    // Without a sprite there is no alpha to read, so the touch counts.
    if (!image.sprite) {
        return true;
    }
    const Vector2 pixel = image.SpritePixelAt(ScreenPoints::ToLocal(Object(), screenPoint, eventCamera));
    return image.sprite->AlphaAt(pixel / image.sprite->PixelSize()) >= leastHitAlpha_;
}
