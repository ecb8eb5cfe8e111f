#pragma once

#include "framework/haptics/VibrationProperties.hpp"
#include "platform/scene/Assets.hpp"

namespace DrelkAssets::Haptics {

/// A vibration as an asset, to be shared by everything that feels alike.
class ScriptableVibrationProperties : public Asset {
public:
    VibrationProperties properties;

    void Vibrate() const { properties.Vibrate(); }
};

}  // namespace DrelkAssets::Haptics
