#include "framework/placement/Equalizer.hpp"

namespace DrelkAssets::Utilities {

float Equalizer::GetValue(float t) {
    UpdateArray();
    const float place = t * static_cast<float>(bands.size() - 1);
    const float mean = Math::Lerp(bands.at(Math::FloorToInt(place)), bands.at(Math::CeilToInt(place)), 0.5f);
    return Math::LerpUnclamped(min, max, mean);
}

void Equalizer::UpdateArray() {
    bands = {band0, band1, band2, band3, band4, band5, band6, band7, band8, band9};
}

}  // namespace DrelkAssets::Utilities
