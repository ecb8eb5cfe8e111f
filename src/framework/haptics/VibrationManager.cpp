/*
 * Sends vibration requests to the device if the player's switch is on and the least interval has
 * passed. Presets end in the default buzz, a duration or a pattern, while haptic effects go to
 * `HapticEngine`. Durations and patterns restart the interval through `CheckAndUpdateInverval`;
 * the haptic calls only test it through `MayVibrate`. `Initialize` must have run first, as it
 * decides which form of the vibrator calls is used.
 */
#include "framework/haptics/VibrationManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace DrelkAssets::Haptics {

using Enums::PresetEnum;

namespace {

constexpr int kFirstSdkWithEffects = 26;
constexpr std::int64_t kPopMilliseconds = 50;
constexpr std::int64_t kPeekMilliseconds = 100;

}  // namespace

bool VibrationManager::IsVibrationOn() {
    return SaveStore().GetBool(SaveKey, false);
}

void VibrationManager::SetIsVibrationOn(bool isOn) {
    SaveStore().SetBool(SaveKey, isOn);
}

void VibrationManager::HandleCreated() {
    // The first manager stays in charge. A later one destroys itself and returns before it can
    // replace `Instance`.
    if (Instance) {
        Log::Error("There are two instances of singleton class VibrationManager!");
        Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
}

void VibrationManager::Initialize() {
    // Enabling the component again comes through here, but the device is asked only once.
    if (initialized) {
        return;
    }
    IsNewSDK = Device::Current().sdkLevel >= kFirstSdkWithEffects;
    // On older systems the amplitude stays 0, which does no harm because `VibrateAndroid_Duration`
    // reads it only on the newer path.
    if (IsNewSDK) {
        defaultAmplitude = VibrationEffect::kDefaultAmplitude;
    }
    initialized = true;
}

void VibrationManager::Vibrate_Preset(PresetEnum preset) {
    VibrateAndroid_Preset(preset);
    VibrateIos_Preset(preset);
}

void VibrationManager::VibrateAndroid_Preset(PresetEnum preset) {
    // This test must not restart the interval: the duration and pattern methods test it again, and
    // with a positive `minInterval` they would then refuse the buzz.
    if (!MayVibrate()) {
        return;
    }
    switch (preset) {
        case PresetEnum::standard:
            Vibrator::VibrateDefault();
            // The default buzz does not pass through `CheckAndUpdateInverval`, so it has to
            // restart the interval itself.
            return UpdateLastVibrationTime();
        case PresetEnum::pop:
            return VibrateAndroid_Duration(kPopMilliseconds);
        case PresetEnum::peek:
            return VibrateAndroid_Duration(kPeekMilliseconds);
        case PresetEnum::nope:
            // No wait, then 50 ms on, 50 ms off and 50 ms on: two short buzzes within 150 ms.
            return VibrateAndroid_Pattern({0, kPopMilliseconds, kPopMilliseconds, kPopMilliseconds});
    }
}

void VibrationManager::VibrateAndroid_Duration(std::int64_t milliseconds) {
    // The switch is tested first, so a request made while vibration is off does not restart the
    // interval.
    if (!IsVibrationOn() || !CheckAndUpdateInverval()) {
        return;
    }
    if (IsNewSDK) {
        Vibrator::Vibrate(VibrationEffect::CreateOneShot(milliseconds, defaultAmplitude));
    } else {
        Vibrator::Vibrate(milliseconds);
    }
}

void VibrationManager::VibrateAndroid_Pattern(const std::vector<std::int64_t>& pattern) {
    if (!IsVibrationOn() || !CheckAndUpdateInverval()) {
        return;
    }
    if (IsNewSDK) {
        Vibrator::Vibrate(VibrationEffect::CreateWaveform(pattern, VibrationEffect::kNoRepeat));
    } else {
        Vibrator::Vibrate(pattern, VibrationEffect::kNoRepeat);
    }
}

void VibrationManager::Vibrate_Haptics_Emphasis(float amplitude, float frequency) {
    if (MayVibrate()) {
        HapticEngine::PlayEmphasis(amplitude, frequency);
    }
}

void VibrationManager::Vibrate_Haptics_Constant(float amplitude, float frequency, float duration) {
    if (MayVibrate()) {
        HapticEngine::PlayConstant(amplitude, frequency, duration);
    }
}

void VibrationManager::Vibrate_Haptics_Preset(HapticPreset preset) {
    if (MayVibrate()) {
        HapticEngine::PlayPreset(preset);
    }
}

void VibrationManager::Vibrate_Haptics_Clip(std::string_view clip) {
    if (MayVibrate()) {
        HapticEngine::PlayClip(clip);
    }
}

bool VibrationManager::HasIntervalPassed() const {
    // With an interval of 0.5 and a last buzz at 10.0, a request at 10.25 is refused and one at
    // 10.5 passes. The last time starts at the lowest float, so the first request passes.
    return minInterval <= Time::RealNow() - lastVibrationTime;
}

void VibrationManager::UpdateLastVibrationTime() {
    lastVibrationTime = Time::RealNow();
}

// Claims the interval as well as testing it, so call it only when a buzz will follow.
bool VibrationManager::CheckAndUpdateInverval() {
    if (!HasIntervalPassed()) {
        return false;
    }
    UpdateLastVibrationTime();
    return true;
}

}  // namespace DrelkAssets::Haptics
