/*
 * Turns vibration settings into calls on the `VibrationManager`. `Vibrate` picks the branch by
 * mode, and the `Play` overloads pick the call within it, passing on only the fields which that
 * mode uses. The switch and the interval are left to the manager, so a request made here may still
 * stay silent.
 */
#include "framework/haptics/VibrationProperties.hpp"

#include "framework/haptics/VibrationManager.hpp"

namespace DrelkAssets::Haptics {

using namespace Enums;

namespace {

// Stands before the Android overload because that one calls it for its own haptic effects.
void Play(VibrationManager& manager, const HapticsProperties& effect) {
    switch (effect.mode) {
        case HapticsModeEnum::Emphasis:
            return manager.Vibrate_Haptics_Emphasis(effect.amplitude, effect.frequency);
        case HapticsModeEnum::Constant:
            return manager.Vibrate_Haptics_Constant(effect.amplitude, effect.frequency, effect.duration);
        case HapticsModeEnum::Preset:
            return manager.Vibrate_Haptics_Preset(effect.preset);
        case HapticsModeEnum::Clip:
            return manager.Vibrate_Haptics_Clip(effect.clip);
    }
}

void Play(VibrationManager& manager, const AndroidProperties& android) {
    switch (android.mode) {
        case AndroidModeEnum::Preset:
            return manager.VibrateAndroid_Preset(android.preset);
        case AndroidModeEnum::Duration:
            return manager.VibrateAndroid_Duration(android.duration);
        case AndroidModeEnum::Pattern:
            return manager.VibrateAndroid_Pattern(android.pattern.pattern);
        case AndroidModeEnum::Haptics:
            return Play(manager, android.hapticsProperties);
    }
}

}  // namespace

void VibrationProperties::Vibrate() const {
    VibrationManager* manager = VibrationManager::Instance.Get();
    if (!manager) {
        return;
    }
    switch (mode) {
        case ModeEnum::Preset:
            return manager->Vibrate_Preset(preset);
        case ModeEnum::Custom:
            // Custom settings play their Android part, whose own mode then decides between preset,
            // duration, pattern and haptic effect.
            return Play(*manager, customProperties.androidProperties);
        case ModeEnum::Haptics:
            return Play(*manager, hapticsProperties);
    }
}

}  // namespace DrelkAssets::Haptics
