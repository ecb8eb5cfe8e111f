/*
 * Turns directions, angles and target points into a new position or rotation and passes it to
 * SetPosition, SetRotation or SetLocalRotation. A turn in world space multiplies the rotation from
 * the left, a turn in the object's own space from the right.
 */
#include "platform/scene/SceneObject.hpp"

// The transform's turns and moves, on top of its plain position and rotation.

namespace {

/// A zero direction leaves the object untouched, not even marked as moved.
bool PointsSomewhere(Vector3 direction) {
    return Math::Normalized(direction) != Vector3(0);
}

}  // namespace

void SceneObject::SetRight(Vector3 direction) {
    if (PointsSomewhere(direction)) {
        // The turn goes on top of the present rotation, which is carried along, whereas SetForward
        // replaces the rotation outright.
        SetRotation(Math::FromToRotation(Right(), direction) * Rotation());
    }
}

void SceneObject::SetUp(Vector3 direction) {
    if (PointsSomewhere(direction)) {
        SetRotation(Math::FromToRotation(Up(), direction) * Rotation());
    }
}

void SceneObject::SetForward(Vector3 direction) {
    if (PointsSomewhere(direction)) {
        SetRotation(Math::LookRotation(direction));
    }
}

void SceneObject::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Normalizing keeps rounding errors from building up over many small turns.
        SetLocalRotation(glm::normalize(localRotation_ * turn));
    } else {
        SetRotation(turn * Rotation());
    }
}

void SceneObject::Rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion turn = Math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(glm::normalize(localRotation_ * turn));
    } else {
        SetRotation(turn * Rotation());
    }
}

void SceneObject::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (PointsSomewhere(point - Position())) {
        SetRotation(Math::LookRotation(point - Position(), up));
    }
}
