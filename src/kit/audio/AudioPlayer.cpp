/*
 * Plays clips as one-shots on a shared player's source and keeps the mute state in the save store,
 * which is the one record of it: the source and the button's sprite are both set from what is read
 * back there. The player created last is the one reached through `Instance`.
 */
#include "kit/audio/AudioPlayer.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Image.hpp"

namespace Kit {

bool AudioPlayer::SettingMute() {
    return SaveStore().GetInt(kMuteKey, 0) == 1;
}

void AudioPlayer::SetSettingMute(bool isMuted) {
    SaveStore().SetInt(kMuteKey, isMuted ? 1 : 0);
}

void AudioPlayer::Play(AudioClip& clip) {
    if (Instance && Instance->audioSource) {
        Instance->audioSource->PlayOneShot(clip);
    }
}

void AudioPlayer::Stop() {
    if (Instance && Instance->audioSource) {
        Instance->audioSource->Stop();
    }
}

void AudioPlayer::ChangeMute() {
    // Saved first, because `ApplyMute` reads the setting back from the store.
    SetSettingMute(!SettingMute());
    ApplyMute();
}

void AudioPlayer::HandleCreated() {
    ApplyMute();
    Instance = *this;
}

void AudioPlayer::ApplyMute() {
    if (audioSource) {
        audioSource->mute = SettingMute();
    }
}

void AnimatorAudioPlayer::PlayAudio(AudioClip& clip) {
    if (!mute) {
        AudioPlayer::Play(clip);
    }
}

void AnimatorAudioPlayer::StopAudio() {
    AudioPlayer::Stop();
}

void MuteBtn::OnClick() {
    if (AudioPlayer::Instance) {
        AudioPlayer::Instance->ChangeMute();
    }
    ShowState();
}

void MuteBtn::ShowState() {
    if (muteImage) {
        muteImage->sprite = AudioPlayer::SettingMute() ? muteSprite : unMuteSprite;
    }
}

}  // namespace Kit
