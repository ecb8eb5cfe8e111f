/*
 * Passes each play request on to the `SuperAudioSource` kept for its track. Requests arrive from
 * `AudioTrack`, which hands itself over as the key.
 */
#include "framework/audio/AudioManager.hpp"

#include "framework/utilities/PersistentInstance.hpp"

namespace DrelkAssets::Audio {

AudioManager& AudioManager::Instance() {
    return PersistentInstance(_instance, "_AudioManager");
}

void AudioManager::Play_Flat(AudioTrack* track, AudioClip* clip, float volume, bool loop, PlayCondition canPlay) {
    if (track) {
        SourcesOf(*track).Play_Flat(clip, volume, loop, std::move(canPlay));
    }
}

void AudioManager::Play_Static(AudioTrack* track, AudioClip* clip, Vector3 position, float volume, bool loop,
                               PlayCondition canPlay) {
    if (track) {
        SourcesOf(*track).Play_Static(clip, position, volume, loop, std::move(canPlay));
    }
}

void AudioManager::Play_Following(AudioTrack* track, AudioClip* clip, PositionGetter getPosition, float volume,
                                  bool loop, PlayCondition canPlay) {
    if (track) {
        SourcesOf(*track).Play_Following(clip, std::move(getPosition), volume, loop, std::move(canPlay));
    }
}

SuperAudioSource& AudioManager::SourcesOf(AudioTrack& track) {
    // `try_emplace` builds the sources only on a track's first sound and otherwise finds the
    // existing entry. References into an `unordered_map` survive rehashing, so the result stays
    // valid when other tracks are added.
    return superAudioSources.try_emplace(track, track, *this).first->second;
}

}  // namespace DrelkAssets::Audio
