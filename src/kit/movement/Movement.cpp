/*
 * Stores each speed before raising its event, so that listeners already read the new value.
 */
#include "kit/movement/Movement.hpp"

namespace DrelkAssets::Navigation {

void Movement::SetLinearSpeed(float speed) {
    linearSpeed = speed;
    LinearSpeedChanged.Raise();
}

void Movement::SetAngularSpeed(float speed) {
    angularSpeed = speed;
    AngularSpeedChanged.Raise();
}

}  // namespace DrelkAssets::Navigation
