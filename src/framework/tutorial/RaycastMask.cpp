/*
 * Tells the pointer system whether this graphic takes a given point, and turns a click in a hole
 * into a delayed event. The queries themselves detect the click, so a click is noticed only when a
 * raycast asks about its position.
 */
#include "framework/tutorial/RaycastMask.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScreenPoints.hpp"

namespace {

constexpr float kClickDelay = 0.1f;

}  // namespace

bool RaycastMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    bool isInHole = false;
    for (std::size_t i = 0; !isInHole && i < images.size(); ++i) {
        // Needs an entry in clickable for every active image, as at() throws past the end.
        isInHole = images[i] && images[i]->Object().IsActiveInHierarchy() && clickable.at(i) &&
                   IsInHole(*images[i], screenPoint, eventCamera);
    }
    // Several raycasts may ask about the same click.
    const bool isClick = isInHole && (touchMode ? Input::PointerPressed() : Input::PointerReleased());
    // In frame 120 the first query gets an older number back and starts the routine; a second one
    // gets 120 and does not.
    if (isClick && std::exchange(lastClickFrame_, Time::FrameCount()) != Time::FrameCount()) {
        StartRoutine(ClickSoon());
    }
    return !isInHole && !alwaysAllowInput;
}

bool RaycastMask::IsInHole(const Image& image, Vector2 screenPoint, const Camera* eventCamera) {
    if (!ScreenPoints::IsInside(image.Object(), screenPoint, eventCamera)) {
        return false;
    }
    try {
        const Vector2 size = image.sprite->PixelSize();
        const Vector2 pixel =
            glm::floor(image.SpritePixelAt(ScreenPoints::ToLocal(image.Object(), screenPoint, eventCamera)));
        // Only fully opaque pixels count. The half samples the pixel's centre: column 10 of 64 is
        // read at 10.5 / 64, about 0.164.
        return Rectangle{{1, 1}, size - 1.0f}.Contains(pixel) && image.sprite->AlphaAt((pixel + 0.5f) / size) >= 1;
    } catch (const std::exception&) {
        Log::Warning("Mask texture not readable");
        Destroy();
        return true;
    }
}

Routine RaycastMask::ClickSoon() {
    co_await RealSeconds(kClickDelay);
    onClick.Raise();
}
