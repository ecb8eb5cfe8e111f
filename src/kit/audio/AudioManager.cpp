/*
 * Routes static play and stop calls to the one live manager, which keeps a source pool for each
 * kind of clip. A play hands back the source that the clip started on; the caller needs it, with
 * the same clip type, to stop a loop later. The listener is looked up once, at creation.
 */
#include "kit/audio/AudioManager.hpp"

#include "kit/audio/AudioSourcePool.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Scenes.hpp"

#include <cmath>

namespace Kit {

namespace {

const char* NameOf(ClipType clipType) {
    return clipType == ClipType::music ? "music" : "sfx";
}

}  // namespace

AudioSource* AudioManager::PlayClip(AudioClip* clip, ClipType clipType, float volume, bool loop) {
    if (!instance || !clip) {
        return nullptr;
    }
    return instance->Play(*clip, clipType, volume, loop);
}

AudioSource* AudioManager::PlayClip(AudioClip* clip, ClipType clipType, Vector3 position, float volume, bool loop) {
    // The position only decides whether the clip starts; it is not passed on to the source.
    if (!instance || !instance->IsInArea(position)) {
        return nullptr;
    }
    return PlayClip(clip, clipType, volume, loop);
}

void AudioManager::StopSource(ClipType clipType, AudioSource* source) {
    if (!instance || !source || !source->loop) {
        return;
    }
    // `find` rather than `[]`, which would add an empty entry for a kind not yet played.
    const auto pool = instance->Sources.find(clipType);
    if (pool != instance->Sources.end() && pool->second) {
        pool->second->StopSource(*source);
    }
}

bool AudioManager::IsInArea(Vector3 position) const {
    if (!Listener) {
        return false;
    }
    const Vector3 offset = position - Listener->Position();
    // Height is ignored: with an area of (10, 5), an offset of (10, 50, -5) is still inside.
    return std::abs(offset.x) <= ListenerArea.x && std::abs(offset.z) <= ListenerArea.y;
}

void AudioManager::HandleCreated() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = *this;
    const AudioListener* listener = Scenes::Find<AudioListener>();
    Listener = listener ? &listener->Object() : nullptr;
    Sources.clear();
}

void AudioManager::HandleDestroyed() {
    // A duplicate that destroys itself must not clear the manager in use.
    if (instance == this) {
        instance = nullptr;
    }
}

AudioSource* AudioManager::Play(AudioClip& clip, ClipType clipType, float volume, bool loop) {
    return &PoolOf(clipType).Play(clip, volume, loop);
}

AudioSourcePool& AudioManager::PoolOf(ClipType clipType) {
    Ref<AudioSourcePool>& pool = Sources[clipType];
    if (!pool) {
        pool = Object().AddChild(NameOf(clipType)).Add<AudioSourcePool>();
    }
    return *pool;
}

}  // namespace Kit
