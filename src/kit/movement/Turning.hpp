#pragma once

#include "platform/core/Math.hpp"

namespace DrelkAssets::Navigation {

/// The facing of something that looks along `heading` with its head up; along no heading at all it keeps `current`.
inline Quaternion FacingAlong(Vector3 heading, Quaternion current) {
    return Math::LookRotation(heading, Math::kUp, current);
}

/// Turns `current` towards the facing along `heading` by at most `maxDegrees`.
inline Quaternion TurnTowards(Quaternion current, Vector3 heading, float maxDegrees) {
    return Math::RotateTowards(current, FacingAlong(heading, current), maxDegrees);
}

}  // namespace DrelkAssets::Navigation
