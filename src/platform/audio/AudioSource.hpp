#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/scene/Component.hpp"

/// Plays one clip, and any number of one-shots over it. What is playing follows the run's real time and not the device,
/// so the game behaves the same with and without one. Disabling it stops everything.
class AudioSource final : public Component {
public:
    // Read when a play starts.
    Ref<AudioClip> clip;
    bool loop = false;
    /// How many times as fast, and as high, it plays.
    float pitch = 1;
    bool playOnEnable = false;

    // These also change what is sounding already.
    float volume = 1;
    bool mute = false;
    /// From 0, flat, to 1, heard from the side that the object is on: of the `AudioListener`, else of the main camera.
    float spatialBlend = 0;

    /// Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(AudioClip& oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Goes up with each `Play`, which tells one play on a reused source from the next.
    int PlayCount() const { return playCount_; }

    void HandleEnabled() override;
    void HandleLateFrame() override;
    void HandleDisabled() override { Stop(); }

private:
    struct Voice {
        AudioOutput::VoiceId id = 0;
        double endTime = 0;
        float volumeScale = 1;

        bool IsSounding() const { return Time::PreciseRealNow() < endTime; }
    };

    Voice StartVoice(const AudioClip& sound, float volumeScale, bool isLooping) const;
    static void StopVoice(Voice& voice);
    AudioOutput::Mix MixFor(float volumeScale) const;

    Voice main_;
    std::vector<Voice> oneShots_;
    int playCount_ = 0;
};
