/*
 * Polls the keyboard every frame and passes each press to the sound or loop assigned, skipping
 * whichever is missing.
 */
#include "kit/audio/AudioTest.hpp"

#include "kit/audio/HyperAudioEvent.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>

namespace Kit {

void AudioTest::HandleFrame() {
    if (Input::KeyPressed(Key::Space) && audioevent) {
        audioevent->PlayClip();
    }
    if (Input::KeyPressed(Key::B) && Loop) {
        Loop->PlayClip();
    }
    if (Input::KeyPressed(Key::N) && Loop) {
        Loop->StopAudio();
    }
    if (Input::KeyPressed(Key::Down)) {
        ChangeVolume(-kVolumeStep);
    }
    if (Input::KeyPressed(Key::Up)) {
        ChangeVolume(kVolumeStep);
    }
}

void AudioTest::ChangeVolume(float change) {
    // Clamped, so pressing Up at 1 leaves it at 1; the value is kept even without a loop assigned.
    Volume = std::clamp(Volume + change, 0.0f, 1.0f);
    if (Loop) {
        Loop->SetVolume(Volume);
    }
}

}  // namespace Kit
