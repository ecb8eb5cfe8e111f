/*
 * Tests positions against the box and draws random free spots in it. The corners are read from the
 * marker objects on every call, so moving a marker takes effect at once. Each marker coordinate of
 * the minimum must not exceed that of the maximum.
 */
#include "framework/placement/Bounds.hpp"

#include "platform/core/Random.hpp"
#include "platform/physics/Physics.hpp"

namespace DrelkAssets::Utilities {
namespace {

constexpr int kMaxTries = 50;

// Both ends count as inside. From 0 to 10 with padding 2, values 2 to 8 pass; with padding above
// 5, none do.
bool IsBetween(float value, float min, float max, float padding) {
    return value >= min + padding && value <= max - padding;
}

}  // namespace

bool Bounds::IsWithinBounds2D(Vector3 position, float padding) const {
    return IsBetween(position.x, MinPos().x, MaxPos().x, padding) &&
           IsBetween(position.z, MinPos().z, MaxPos().z, padding);
}

bool Bounds::IsWithinBounds(Vector3 position, float padding) const {
    return IsWithinBounds2D(position, padding) && IsBetween(position.y, MinPos().y, MaxPos().y, padding);
}

Bounds::Spot Bounds::GetRandomPos(Vector3 obstacleSearchOffset, float obstacleSearchRadius, float padding) const {
    const Vector3 margin(padding, 0, padding);
    const Vector3 min = MinPos() + margin;
    const Vector3 max = MaxPos() - margin;
    Spot spot;
    for (int tries = 0; tries < kMaxTries && !spot.found; ++tries) {
        spot.position = {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
        // The offset shifts only the sphere that is checked, not the position returned.
        spot.found =
            !Physics::CheckSphere(spot.position + obstacleSearchOffset, obstacleSearchRadius, obstacleLayerMask);
    }
    return spot;
}

Bounds::Spot Bounds::GetRandomPos(float obstacleSearchRadius, float padding) const {
    return GetRandomPos(Vector3(0), obstacleSearchRadius, padding);
}

}  // namespace DrelkAssets::Utilities
