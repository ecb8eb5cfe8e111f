/*
 * Forwards an on/off setting to the place that keeps it, either a group of audio tracks or the
 * vibration manager.
 */
#include "framework/settings/SettingToggleImpl.hpp"

#include "framework/haptics/VibrationManager.hpp"

#include <algorithm>

namespace DrelkAssets::Settings {

bool SettingToggleImpl_AudioTrack::IsOn() const {
    // With one track on and one off this is true, so the next toggle switches both off. An empty
    // list reads as off.
    return std::ranges::any_of(audioTracks, [](const Ref<Audio::AudioTrack>& track) { return track->IsOn(); });
}

void SettingToggleImpl_AudioTrack::SetIsOn(bool isOn) {
    for (const Ref<Audio::AudioTrack>& track : audioTracks) {
        track->SetIsOn(isOn);
    }
}

bool SettingToggleImpl_Vibration::IsOn() const {
    return Haptics::VibrationManager::IsVibrationOn();
}

void SettingToggleImpl_Vibration::SetIsOn(bool isOn) {
    Haptics::VibrationManager::SetIsVibrationOn(isOn);
}

}  // namespace DrelkAssets::Settings
