#pragma once

#include "kit/audio/ClipType.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"

#include <vector>

class AudioSource;

namespace Kit {

/// A sound of the kit as an asset: which clip it plays, on which pool, how loud and whether it loops. Each play draws
/// its volume afresh, and the source it played on is kept for the looping kind to stop or turn down.
class HyperAudioEvent : public Asset {
public:
    ClipType clipType = ClipType::sfx;
    /// The volume of a play is drawn between x and y, both included.
    Vector2 volumeRange{1, 1};
    Ref<AudioSource> cachedSource;

    virtual bool loop() const { return false; }
    /// Null when there is nothing to play.
    virtual AudioClip* GetClip() = 0;

    void PlayClip();
    /// Heard only within the area around the listener.
    void PlayClip(Vector3 position);

private:
    float DrawVolume() const;
};

/// Always the same clip.
class HyperAudioEvent_Simple final : public HyperAudioEvent {
public:
    Ref<AudioClip> clip;

    AudioClip* GetClip() override { return clip.Get(); }
};

/// Any one of its clips, each as likely.
class HyperAudioEvent_Random final : public HyperAudioEvent {
public:
    std::vector<Ref<AudioClip>> clips;

    AudioClip* GetClip() override;
};

/// Its clips in turn, starting again after the last.
class HyperAudioEvent_Sequenced final : public HyperAudioEvent {
public:
    std::vector<Ref<AudioClip>> clips;
    int CurrentIndex = 0;

    AudioClip* GetClip() override;
};

/// One clip that plays until it is stopped.
class HyperAudioEvent_loop final : public HyperAudioEvent {
public:
    Ref<AudioClip> clip;

    bool loop() const override { return true; }
    AudioClip* GetClip() override { return clip.Get(); }

    // Both leave alone a source that has since gone on to play something else.

    void StopAudio();
    void SetVolume(float volume);

private:
    bool IsStillPlaying() const;
};

}  // namespace Kit
