#pragma once

#include "framework/audio/AudioTrack.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Settings {

/// Says where the value of a `SettingToggle` lives.
class SettingToggleImpl : public Component {
public:
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool isOn) = 0;
};

/// Switches sound channels together. It is on while any of them is.
class SettingToggleImpl_AudioTrack : public SettingToggleImpl {
public:
    std::vector<Ref<Audio::AudioTrack>> audioTracks;

    bool IsOn() const override;
    void SetIsOn(bool isOn) override;
};

class SettingToggleImpl_Vibration : public SettingToggleImpl {
public:
    bool IsOn() const override;
    void SetIsOn(bool isOn) override;
};

}  // namespace DrelkAssets::Settings
