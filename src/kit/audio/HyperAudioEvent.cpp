/*
 * Turns a sound asset into a play: a clip is picked, a volume drawn, and both go to the audio
 * manager, whose returned source is cached. The looping kind later stops or adjusts its sound
 * through that source.
 */
#include "kit/audio/HyperAudioEvent.hpp"

#include "kit/audio/AudioManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

namespace Kit {

void HyperAudioEvent::PlayClip() {
    cachedSource = AudioManager::PlayClip(GetClip(), clipType, DrawVolume(), loop());
}

void HyperAudioEvent::PlayClip(Vector3 position) {
    // Clip and volume are chosen before the area check, so a play out of range still moves a
    // sequence on, and leaves `cachedSource` null.
    cachedSource = AudioManager::PlayClip(GetClip(), clipType, position, DrawVolume(), loop());
}

float HyperAudioEvent::DrawVolume() const {
    // What is heard is no part of play, so it draws on the cosmetic stream.
    return Random::Cosmetic().Range(volumeRange.x, volumeRange.y);
}

AudioClip* HyperAudioEvent_Random::GetClip() {
    return clips.empty() ? nullptr : clips[Random::Cosmetic().Range(0, Lists::Count(clips))].Get();
}

AudioClip* HyperAudioEvent_Sequenced::GetClip() {
    if (clips.empty()) {
        return nullptr;
    }
    // Signed, so that a negative index wraps too: with 3 clips, -1 % 3 is -1, and (-1 + 3) % 3
    // gives 2, the last clip.
    const int count = Lists::Count(clips);
    // Kept in range however the index was set.
    CurrentIndex = (CurrentIndex % count + count) % count;
    AudioClip* clip = clips[CurrentIndex].Get();
    CurrentIndex = (CurrentIndex + 1) % count;
    return clip;
}

void HyperAudioEvent_loop::StopAudio() {
    if (IsStillPlaying()) {
        AudioManager::StopSource(clipType, cachedSource.Get());
    }
}

void HyperAudioEvent_loop::SetVolume(float volume) {
    if (IsStillPlaying()) {
        cachedSource->volume = volume;
    }
}

bool HyperAudioEvent_loop::IsStillPlaying() const {
    // Pooled sources are reused, so a playing source counts only while it still holds this clip.
    return cachedSource && cachedSource->IsPlaying() && clip && cachedSource->clip == clip;
}

}  // namespace Kit
