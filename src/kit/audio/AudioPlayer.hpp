#pragma once

#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

class AudioClip;
class AudioSource;
class Image;

namespace Kit {

/// The kit's plainest way to be heard: one source, reached from anywhere, and a mute switch that is saved.
class AudioPlayer final : public Component {
public:
    static constexpr const char* kMuteKey = "AudioPlayer";

    static inline Ref<AudioPlayer> Instance;
    Ref<AudioSource> audioSource;

    /// Saved under "AudioPlayer" as 1 or 0; not muted at first.
    static bool SettingMute();
    static void SetSettingMute(bool isMuted);

    // Without a player or its source these do nothing.

    /// Once, over whatever the source is playing.
    static void Play(AudioClip& clip);
    static void Stop();

    /// Mutes the source, or lets it be heard again, and saves that at once.
    void ChangeMute();

private:
    void HandleCreated() override;
    void HandleDestroyed() override { Instance = nullptr; }
    void ApplyMute();
};

/// What the events of an animation call to be heard through the player, unless it is muted here.
class AnimatorAudioPlayer final : public Component {
public:
    bool mute = false;

    void PlayAudio(AudioClip& clip);
    void StopAudio();
};

/// A button that mutes the player and shows whether it is muted.
class MuteBtn final : public Component {
public:
    Ref<Image> muteImage;
    /// Shown while muted.
    Ref<Sprite> muteSprite;
    Ref<Sprite> unMuteSprite;

    void OnClick();

private:
    void HandleStarted() override { ShowState(); }
    void ShowState();
};

}  // namespace Kit
