/*
 * Defines the game's vibrations as shared assets, found by name, and creates the manager that
 * limits how often they play. Light asks for a platform haptic; the other three take built-in
 * presets that differ only in the one chosen.
 */
#include "content/framework/Vibrations.hpp"

#include "framework/haptics/VibrationManager.hpp"

using namespace DrelkAssets::Haptics;
using Vibration = ScriptableVibrationProperties;

namespace {

constexpr float kLeastInterval = 0.06f;

Vibration& DefinePreset(std::string_view name, Enums::PresetEnum preset) {
    return Assets::Define<Vibration>(name, [&](Vibration& vibration) { vibration.properties.preset = preset; });
}

}  // namespace

Vibration& LightVibration() {
    // Mode and haptic properties are set here because this asset uses a haptic preset.
    // DefinePreset leaves the mode as it is by default.
    return Assets::Define<Vibration>("LightVibration", [](Vibration& vibration) {
        vibration.properties.mode = Enums::ModeEnum::Haptics;
        vibration.properties.hapticsProperties = {.mode = Enums::HapticsModeEnum::Preset,
                                                  .preset = HapticPreset::LightImpact};
    });
}

Vibration& MediumVibration() {
    return DefinePreset("MediumVibration", Enums::PresetEnum::pop);
}

Vibration& HeavyVibration() {
    return DefinePreset("HeavyVibration", Enums::PresetEnum::peek);
}

Vibration& NopeVibration() {
    return DefinePreset("NopeVibration", Enums::PresetEnum::nope);
}

void CreateVibrationManager() {
    SceneObject::Create("Vibration").Add<VibrationManager>().minInterval = kLeastInterval;
}
