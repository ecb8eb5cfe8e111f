#include "kit/input/TestRide.hpp"

#include "kit/input/InputProvider.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"

namespace Kit {

void TestRide::HandleStarted() {
    inputProvider->OnTouch().Add(*this, &TestRide::OnTouch);
    inputProvider->OnDrag().Add(*this, &TestRide::OnDrag);
}

void TestRide::OnTouch(bool /*touching*/) {
    // A finger going down or coming up both stop the ride until the next drag.
    MovementDirection = Vector3(0);
}

void TestRide::OnDrag(Vector3 direction, float strength) {
    MovementDirection = direction * strength;
}

void TestRide::HandleFrame() {
    Object().Translate(MovementDirection * Speed * Time::Delta(), Space::Self);
}

}  // namespace Kit
