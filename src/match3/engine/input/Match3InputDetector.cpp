/*
 * Reads the pointer's ray and the start and end of a touch, either straight from the input or
 * through the image that shows the board. The direct kind asks the input at each call, while the
 * texture kind turns pointer events into flags that last until the late part of the frame.
 */
#include "match3/engine/input/Match3InputDetector.hpp"

#include "framework/extensions/EventTriggerExtensions.hpp"
#include "framework/utilities/EventSystemUtilities.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/ScreenPoints.hpp"

using namespace DrelkAssets::Extensions;
using namespace DrelkAssets::Utilities;

void Match3InputDetector_Direct::HandleCreated() {
    camera = Camera::Main();
}

bool Match3InputDetector_Direct::IsClickStart() const {
    return Input::PointerPressed() && !EventSystemUtilities::IsPointerOverUIObject();
}

bool Match3InputDetector_Direct::IsClickEnd() const {
    // Unlike the start, the end counts over the interface too, so a drag that leaves the board
    // still finishes.
    return Input::PointerReleased();
}

Ray Match3InputDetector_Direct::GetRay() const {
    return camera->ScreenPointToRay(Input::PointerPosition());
}

void Match3InputDetector_RenderTexture::HandleCreated() {
    auto& trigger = rawImage->Object().Add<PointerEventTrigger>();
    EventTriggerExtensions::AddListener(trigger, PointerEventType::Down, *this, [this] { isClickStart_ = true; });
    EventTriggerExtensions::AddListener(trigger, PointerEventType::Up, *this, [this] { isClickEnd_ = true; });
}

void Match3InputDetector_RenderTexture::HandleLateFrame() {
    // The flags must be read before this step. Left set, they would report the same touch again in
    // the next frame.
    isClickStart_ = false;
    isClickEnd_ = false;
}

Ray Match3InputDetector_RenderTexture::GetRay() const {
    SceneObject& image = rawImage->Object();
    const Vector2 point = ScreenPoints::ToLocal(image, Input::PointerPosition(), ScreenPoints::CameraOf(image));
    const Rectangle& bounds = image.Rect().Bounds();
    // Scales the point within the image to the 0 to 1 range of the camera's view: with bounds from
    // -200 to 200, x = 100 becomes 0.75.
    return match3Camera->ViewportPointToRay({MathUtilities::Map(bounds.min.x, bounds.Max().x, 0, 1, point.x),
                                             MathUtilities::Map(bounds.min.y, bounds.Max().y, 0, 1, point.y)});
}
