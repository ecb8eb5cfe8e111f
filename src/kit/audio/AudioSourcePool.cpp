/*
 * Hands out sources from a queue of free ones and adds a new source when that queue is empty. A
 * source stays in `AllSource` while it plays, but leaves `EmptySources` until it is stopped or
 * found silent.
 */
#include "kit/audio/AudioSourcePool.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>

namespace Kit {

AudioSource& AudioSourcePool::Play(AudioClip& clip, float volume, bool loop) {
    // Nothing reports a clip that ended by itself, so finished sources are looked for before a new
    // one is added.
    QueueIdleSources();
    if (EmptySources.empty()) {
        AudioSource& added = Object().Add<AudioSource>();
        AllSource.emplace_back(added);
        EmptySources.emplace_back(added);
    }
    AudioSource& source = *EmptySources.front();
    EmptySources.pop_front();
    source.volume = volume;
    source.clip = clip;
    source.loop = loop;
    source.Play();
    return source;
}

void AudioSourcePool::StopSource(AudioSource& source) {
    source.Stop();
    // Queued twice, a source would be given to two plays, the second cutting off the first.
    if (Owns(source) && !IsQueued(source)) {
        EmptySources.emplace_back(source);
    }
}

void AudioSourcePool::QueueIdleSources() {
    for (const Ref<AudioSource>& source : AllSource) {
        if (!source->IsPlaying() && !IsQueued(*source)) {
            EmptySources.push_back(source);
        }
    }
}

bool AudioSourcePool::IsQueued(const AudioSource& source) const {
    return std::ranges::any_of(EmptySources, [&](const Ref<AudioSource>& queued) { return queued == &source; });
}

bool AudioSourcePool::Owns(const AudioSource& source) const {
    return std::ranges::any_of(AllSource, [&](const Ref<AudioSource>& own) { return own == &source; });
}

}  // namespace Kit
