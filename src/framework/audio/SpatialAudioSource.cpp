/*
 * Plays one sound at a time on a positional source, checking each late frame whether it may go on
 * and, if so, moving it.
 */
#include "framework/audio/SpatialAudioSource.hpp"

#include "platform/audio/AudioSource.hpp"

namespace DrelkAssets::Audio {

void SpatialAudioSource::SetCanPlay(PlayCondition canPlay) {
    canPlay_ = std::move(canPlay);
    wasValid = true;
}

void SpatialAudioSource::Play(AudioClip* clip, bool loop, PlayCondition canPlay) {
    SetCanPlay(std::move(canPlay));
    source_->clip = clip;
    source_->loop = loop;
    source_->Play();
}

void SpatialAudioSource::HandleCreated() {
    source_ = Object().Get<AudioSource>();
    source_->spatialBlend = 1;
}

void SpatialAudioSource::HandleLateFrame() {
    // Set by SetCanPlay and cleared by Release, so a released source is not stopped again every
    // frame.
    if (!wasValid) {
        return;
    }
    // A condition, when there is one, decides alone; otherwise the sound lasts as long as the
    // source plays.
    const bool mayGoOn = canPlay_ ? canPlay_() : source_->IsPlaying();
    if (!mayGoOn) {
        Release();
    } else if (GetPosition) {
        Object().SetPosition(GetPosition());
    }
}

void SpatialAudioSource::Release() {
    canPlay_ = nullptr;
    GetPosition = nullptr;
    wasValid = false;
    source_->Stop();
}

}  // namespace DrelkAssets::Audio
