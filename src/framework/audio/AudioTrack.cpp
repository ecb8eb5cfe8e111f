/*
 * Keeps a channel's switch in the save store and forwards its sounds to the shared `AudioManager`.
 * `AudioTrack_SingleClip` takes the same path but first wraps the play condition, which is how a
 * newer sound ends an older one.
 */
#include "framework/audio/AudioTrack.hpp"

#include "framework/audio/AudioManager.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace DrelkAssets::Audio {

bool AudioTrack::IsOn() const {
    // Until the switch is first written, the default answers.
    return SaveStore().GetBool(SaveKey(), isOnByDefault);
}

void AudioTrack::SetIsOn(bool isOn) {
    // Written before the events are raised, so a handler that calls `IsOn` gets the new value.
    SaveStore().SetBool(SaveKey(), isOn);
    (isOn ? TurnedOn : TurnedOff).Raise();
    Toggled.Raise(isOn);
}

void AudioTrack::Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay) {
    AudioManager::Instance().Play_Flat(this, clip, volume, loop, std::move(canPlay));
}

void AudioTrack::Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop, PlayCondition canPlay) {
    AudioManager::Instance().Play_Static(this, clip, position, volume, loop, std::move(canPlay));
}

void AudioTrack::Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                                PlayCondition canPlay) {
    AudioManager::Instance().Play_Following(this, clip, std::move(getPosition), volume, loop, std::move(canPlay));
}

void AudioTrack_SingleClip::Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay) {
    AudioTrack::Play_Flat(clip, volume, loop, GetCanPlay(std::move(canPlay)));
}

void AudioTrack_SingleClip::Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop,
                                        PlayCondition canPlay) {
    AudioTrack::Play_Static(clip, position, volume, loop, GetCanPlay(std::move(canPlay)));
}

void AudioTrack_SingleClip::Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                                           PlayCondition canPlay) {
    AudioTrack::Play_Following(clip, std::move(getPosition), volume, loop, GetCanPlay(std::move(canPlay)));
}

PlayCondition AudioTrack_SingleClip::GetCanPlay(PlayCondition baseCanPlay) {
    lastTime = Time::Now();
    // `myTime` is a copy, while `lastTime` is read live through `this`, so the track must outlive
    // the condition. A sound begun at 5.0 fails once another begins at 7.5, because 5.0 is less
    // than 7.5.
    return [this, myTime = lastTime, baseCanPlay = std::move(baseCanPlay)] {
        return myTime >= lastTime && (!baseCanPlay || baseCanPlay());
    };
}

}  // namespace DrelkAssets::Audio
