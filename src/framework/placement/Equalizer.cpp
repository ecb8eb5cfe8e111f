/*
 * Copies the ten animated bands into an array on each read, so GetValue sees their current values.
 */
#include "framework/placement/Equalizer.hpp"

namespace DrelkAssets::Utilities {

float Equalizer::GetValue(float t) {
    UpdateArray();
    const float place = t * static_cast<float>(bands.size() - 1);
    // At t = 0.5 the place is 4.5, so bands 4 and 5 are averaged.
    const float mean = Math::Lerp(bands.at(Math::FloorToInt(place)), bands.at(Math::CeilToInt(place)), 0.5f);
    return Math::LerpUnclamped(min, max, mean);
}

void Equalizer::UpdateArray() {
    bands = {Band0(), Band1(), Band2(), Band3(), Band4(), Band5(), Band6(), Band7(), Band8(), Band9()};
}

}  // namespace DrelkAssets::Utilities
