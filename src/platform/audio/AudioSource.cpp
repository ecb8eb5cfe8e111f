/*
 * Starts voices on the output and records when each will end, so IsPlaying is answered from the
 * real-time clock even without an output. Play, PlayOneShot and Stop change that record, while
 * HandleLateFrame sends the current volume, mute and pan to the voices as long as something
 * sounds.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioListener.hpp"
#include "platform/core/Services.hpp"
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <limits>

namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;
/// How far to one side a sound at the screen's edge is heard.
constexpr float kEdgePan = 0.6f;

float PanOf(Vector3 position) {
    if (const AudioListener* listener = AudioListener::Main()) {
        const SceneObject& ears = listener->Object();
        // The direction is normalized, so distance has no effect: a sound straight ahead or behind
        // gives 0.
        return kEdgePan * glm::dot(Math::Normalized(position - ears.Position()), ears.Right());
    }
    const Camera* camera = Camera::Main();
    // Maps the view's 0 to 1 onto -1 to 1: x = 0.75 becomes 0.5, a pan of 0.3. Positions outside
    // the view are held at the edge.
    return camera ? kEdgePan * std::clamp(2 * camera->WorldToViewportPoint(position).x - 1, -1.0f, 1.0f) : 0;
}

}  // namespace

void AudioSource::Play() {
    StopVoice(main_);
    // Counted even when there is no clip or the source is disabled, and nothing starts.
    ++playCount_;
    if (clip && IsActiveAndEnabled()) {
        main_ = StartVoice(*clip, 1, loop);
    }
}

void AudioSource::PlayOneShot(AudioClip& oneShot, float volumeScale) {
    if (IsActiveAndEnabled()) {
        // Voices that have run out are dropped here, or a source that is never stopped would
        // gather them without end.
        std::erase_if(oneShots_, [](const Voice& voice) { return !voice.IsSounding(); });
        oneShots_.push_back(StartVoice(oneShot, volumeScale, /*isLooping=*/false));
    }
}

void AudioSource::Stop() {
    StopVoice(main_);
    std::ranges::for_each(oneShots_, StopVoice);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return main_.IsSounding() || std::ranges::any_of(oneShots_, &Voice::IsSounding);
}

void AudioSource::HandleEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::HandleLateFrame() {
    AudioOutput* output = Services::Find<AudioOutput>();
    if (!output || !IsPlaying()) {
        return;
    }
    // An id of 0 finds no channel, so an empty main_ needs no check when only one-shots sound.
    output->SetMix(main_.id, MixFor(main_.volumeScale));
    for (const Voice& voice : oneShots_) {
        output->SetMix(voice.id, MixFor(voice.volumeScale));
    }
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& sound, float volumeScale, bool isLooping) const {
    // The lower limit also keeps the division below away from zero. At pitch 0.5, a clip of 2
    // seconds ends 4 seconds from now.
    const float speed = std::clamp(pitch, kLowestPitch, kHighestPitch);
    AudioOutput* output = Services::Find<AudioOutput>();
    return {
        .id = output ? output->Start(sound, MixFor(volumeScale), speed, isLooping) : 0,
        .endTime =
            isLooping ? std::numeric_limits<double>::infinity() : Time::PreciseRealNow() + sound.Length() / speed,
        .volumeScale = volumeScale,
    };
}

void AudioSource::StopVoice(Voice& voice) {
    // The device runs a little behind the frame clock: a voice that is over by ours is left to ring out.
    if (AudioOutput* output = Services::Find<AudioOutput>(); output && voice.IsSounding()) {
        output->Stop(voice.id);
    }
    // An end time of 0 makes the voice count as silent, also when no device ever played it.
    voice = {};
}

AudioOutput::Mix AudioSource::MixFor(float volumeScale) const {
    const float pan = spatialBlend > 0 ? spatialBlend * PanOf(Object().Position()) : 0;
    return {.volume = mute ? 0 : volume * volumeScale, .pan = pan};
}
