#pragma once

#include "framework/audio/AudioTrack.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "platform/scene/Assets.hpp"

/// A channel that plays nothing and counts the clips that it is asked to play.
struct CountingTrack : DrelkAssets::Audio::AudioTrack {
    int plays = 0;

    void Play_Flat(AudioClip*, float, bool, DrelkAssets::Audio::PlayCondition) override { ++plays; }

    /// Puts a new one under the sound, for the rest of the run.
    static CountingTrack& Under(DrelkAssets::Audio::ScriptableAudio& sound) {
        auto& track = Assets::Create<CountingTrack>();
        sound.audioTrack = track;
        return track;
    }
};
