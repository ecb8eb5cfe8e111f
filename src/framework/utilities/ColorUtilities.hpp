#pragma once

#include "platform/particles/ParticleValue.hpp"

namespace DrelkAssets::Utilities::ColorUtilities {

inline Color GetWithReplacedAlpha(Color color, Color alpha) {
    return color.WithAlpha(alpha.a);
}

/// Takes the alpha that the particle colour has half way.
inline Color GetWithReplacedAlpha(Color color, const ParticleColor& alpha) {
    return GetWithReplacedAlpha(color, alpha.Evaluate(0.5f));
}

}  // namespace DrelkAssets::Utilities::ColorUtilities
