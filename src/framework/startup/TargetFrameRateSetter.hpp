#pragma once

#include "platform/device/Device.hpp"
#include "platform/scene/Application.hpp"

namespace DrelkAssets::Utilities {

/// Halves the frame rate on devices with little memory, which are the slow ones.
class TargetFrameRateSetter {
public:
    static constexpr int LowRamThresholdMb = 2500;
    static constexpr int LowRamFrameRate = 30;
    static constexpr int DefaultFrameRate = 60;

    static void SetFrameRate() {
        const bool hasLittleMemory = Device::Current().memoryMb < LowRamThresholdMb;
        Application::SetTargetFrameRate(hasLittleMemory ? LowRamFrameRate : DefaultFrameRate);
    }
};

}  // namespace DrelkAssets::Utilities
