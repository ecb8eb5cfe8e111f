#pragma once

#include "framework/audio/AudioTrack.hpp"

#include <unordered_map>

class AudioSource;
class Component;

namespace DrelkAssets::Audio {

class SpatialAudioSource;

/// One channel's growing set of reusable audio sources, all muted while the channel is off.
class SuperAudioSource final : public Referent {
public:
    /// The sources are added to the object of `host`, which also runs the routines that watch them.
    SuperAudioSource(AudioTrack& track, Component& host);
    SuperAudioSource(const SuperAudioSource&) = delete;

    void Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay);
    void Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop, PlayCondition canPlay);
    void Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop, PlayCondition canPlay);

    /// An idle source; or, unless it is wanted exclusively, one that plays only one-shots at this very volume.
    AudioSource& GetFlatSource(float volume, bool exclusive);
    SpatialAudioSource& GetSpatialSource(float volume);
    AudioSource& AddFlatSource();
    SpatialAudioSource& AddSpatialSource();

private:
    void OnToggled(bool isOn);

    Ref<AudioTrack> audioTrack;
    std::vector<Ref<AudioSource>> flatSources;
    std::unordered_map<Ref<AudioSource>, bool> isFlatSourceExclusive;
    std::vector<Ref<SpatialAudioSource>> spatialSources;
    Ref<Component> host_;
};

}  // namespace DrelkAssets::Audio
