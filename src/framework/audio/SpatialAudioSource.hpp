#pragma once

#include "framework/audio/AudioTrack.hpp"
#include "platform/scene/Component.hpp"

class AudioSource;

namespace DrelkAssets::Audio {

/// Moves the positional audio source of its object along with its sound, and releases it when the sound may not go on.
class SpatialAudioSource : public Component {
public:
    /// Where to be each frame; empty to stay put.
    PositionGetter GetPosition;

    AudioSource& Source() const { return *source_; }
    const PlayCondition& CanPlay() const { return canPlay_; }
    void SetCanPlay(PlayCondition canPlay);
    void Play(AudioClip* clip, bool loop, PlayCondition canPlay);

    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    void Release();

    Ref<AudioSource> source_;
    PlayCondition canPlay_;
    bool wasValid = false;
};

}  // namespace DrelkAssets::Audio
