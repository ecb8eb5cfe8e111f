#pragma once

#include "framework/haptics/VibrationEnums.hpp"
#include "platform/device/Vibrator.hpp"
#include "platform/scene/Component.hpp"

#include <limits>

namespace DrelkAssets::Haptics {

/// The one gate to the device's vibration: it applies the player's switch and a least interval between two buzzes.
class VibrationManager : public Component {
public:
    static constexpr const char* SaveKey = "VibrationOn";
    static inline Ref<VibrationManager> Instance;

    /// In real seconds.
    float minInterval = 0;

    /// Off until the player turns it on.
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool isOn);
    static bool IsAndroid() { return true; }
    static bool IsIos() { return false; }

    void Vibrate_Preset(Enums::PresetEnum preset);

    void VibrateAndroid_Preset(Enums::PresetEnum preset);
    void VibrateAndroid_Duration(std::int64_t milliseconds);
    void VibrateAndroid_Pattern(const std::vector<std::int64_t>& pattern);

    // The game is built for Android, where these have nothing to do.
    void VibrateIos_Preset(Enums::PresetEnum) {}
    void VibrateIos_Impact(Enums::ImpactModeEnum) {}
    void VibrateIos_Notification(Enums::NotificationModeEnum) {}

    // These wait for the interval, but do not restart it.
    void Vibrate_Haptics_Emphasis(float amplitude, float frequency);
    void Vibrate_Haptics_Constant(float amplitude, float frequency, float duration);
    void Vibrate_Haptics_Preset(HapticPreset preset);
    void Vibrate_Haptics_Clip(std::string_view clip);

    bool HasIntervalPassed() const;
    void UpdateLastVibrationTime();
    bool CheckAndUpdateInverval();

    void HandleCreated() override;
    void HandleEnabled() override { Initialize(); }

private:
    void Initialize();
    bool MayVibrate() const { return IsVibrationOn() && HasIntervalPassed(); }

    bool initialized = false;
    /// Whether the system takes `VibrationEffect`s.
    bool IsNewSDK = false;
    int defaultAmplitude = 0;
    float lastVibrationTime = std::numeric_limits<float>::lowest();
};

}  // namespace DrelkAssets::Haptics
