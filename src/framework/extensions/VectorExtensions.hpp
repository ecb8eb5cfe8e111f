#pragma once

#include "platform/core/Random.hpp"

namespace DrelkAssets::Extensions::VectorExtensions {

/// Any number from `range.x` to `range.y`, both included.
inline float GetRandomAsRange(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace DrelkAssets::Extensions::VectorExtensions
