#pragma once

#include "framework/audio/SuperAudioSource.hpp"
#include "platform/scene/Component.hpp"

#include <unordered_map>

namespace DrelkAssets::Audio {

/// Owns every channel's audio sources and the routines that watch them, so that sounds outlive scenes.
class AudioManager : public Component {
public:
    /// Made on first use.
    static AudioManager& Instance();

    // Without a track these do nothing.
    void Play_Flat(AudioTrack* track, AudioClip* clip, float volume, bool loop, PlayCondition canPlay);
    void Play_Static(AudioTrack* track, AudioClip* clip, Vector3 position, float volume, bool loop,
                     PlayCondition canPlay);
    void Play_Following(AudioTrack* track, AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                        PlayCondition canPlay);

private:
    SuperAudioSource& SourcesOf(AudioTrack& track);

    static inline Ref<AudioManager> _instance;
    std::unordered_map<Ref<AudioTrack>, SuperAudioSource> superAudioSources;
};

}  // namespace DrelkAssets::Audio
