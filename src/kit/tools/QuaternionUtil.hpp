#pragma once

#include "platform/core/Math.hpp"

namespace Kit::QuaternionUtil {

/// Eases a rotation towards another as a critically damped spring, each of its four numbers on its own, the short way
/// round. `velocity` is the spring's state, in the same order as the rotation's numbers (x, y, z, w); it is kept
/// tangent to the sphere of rotations, so that it never pulls the result off it. A step of no time changes nothing.
Quaternion SmoothDamp(Quaternion rotation, Quaternion target, Vector4& velocity, float smoothTime, float deltaTime);

}  // namespace Kit::QuaternionUtil
