#include "framework/helpers/OuterClickDetector.hpp"

#include "platform/input/Input.hpp"
#include "platform/ui/ScreenPoints.hpp"

void OuterClickDetector::HandleCreated() {
    if (!inner) {
        inner = Object();
    }
}

void OuterClickDetector::HandleFrame() {
    if (Input::PointerPressed() &&
        !ScreenPoints::IsInside(*inner, Input::PointerPosition(), ScreenPoints::CameraOf(*inner))) {
        onOuterClick.Raise();
    }
}
