/*
 * Scaling the rate by the frame's length keeps the turning independent of frame rate.
 */
#include "kit/tools/ObjectSpinner.hpp"

namespace Kit {

void ObjectSpinner::HandleFrame() {
    const float delta = useUnscaledTime ? Time::RealDelta() : Time::Delta();
    Object().Rotate(rotation * delta, space);
}

}  // namespace Kit
