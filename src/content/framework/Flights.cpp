/*
 * Configures a flying object: its canvas ignores the pointer, and its curves shape path and size
 * over 0.9 unscaled seconds.
 */
#include "content/framework/Flights.hpp"

#include "content/theme/Widgets.hpp"
#include "platform/ui/Canvas.hpp"

using namespace DrelkAssets::FlyingCanvasObject;
using namespace Widgets;

void SetUpFlight(FlyingCanvasObject& flyer) {
    AttachCanvas(flyer.Object(), CanvasOrder::kRewards).receivesPointer = false;
    flyer.duration = 0.9f;
    flyer.useUnscaledTime = true;
    // At 0.55 of the time only 0.36 of the way is done.
    flyer.flyCurve = AnimationCurve::Smooth({{0, 0}, {0.25f, 0.22f}, {0.55f, 0.36f}, {1, 1}});
    flyer.scaleCurve = {{0, 1}, {0.35f, 1.35f}, {1, 0.6f}};
}
