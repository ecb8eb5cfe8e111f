/*
 * Turns a request to play a sound into a start on its audio track. The short forms fill in a
 * condition, a position or a position getter and hand over to the three full overloads, which pack
 * these into an emitter and call the virtual Perform. The base Perform starts one clip if the
 * minimum interval allows it. Looped random sounds and sequences instead run as routines on the
 * AudioManager, calling the emitter once per clip.
 */
#include "framework/audio/ScriptableAudio.hpp"

#include "framework/audio/AudioManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

namespace DrelkAssets::Audio {

namespace {

constexpr bool kOnce = false;
constexpr bool kLooped = true;

bool Always() {
    return true;
}

// The condition keeps a reference, so activity is read afresh at each call. An empty reference
// counts as inactive.
PlayCondition WhileActive(Ref<SceneObject> object) {
    return [object] { return object && object->IsActiveInHierarchy(); };
}

PositionGetter PositionOf(Ref<SceneObject> object) {
    return [object] { return object ? object->Position() : Vector3(); };
}

bool Allows(const PlayCondition& canPlay) {
    return !canPlay || canPlay();
}

}  // namespace

float ScriptableAudio::GetVolume() {
    return randomizeVolume ? Random::Cosmetic().Range(volumeRange.x, volumeRange.y) : volume;
}

// lastPlayTime begins at the lowest float, so the first play passes any ordinary interval. With
// the default interval, a second play at the same instant gives a difference of 0, which is too
// small.
bool ScriptableAudio::HasMinIntervalPassed() const {
    return minInterval <= Time::Now() - lastPlayTime;
}

// A refused attempt leaves the time alone, so repeated calls do not push the next play back. With
// an interval of 0.5 and a play at 10.0, a call at 10.3 is refused and one at 10.5 succeeds.
bool ScriptableAudio::TrySetLastPlayTime() {
    if (!HasMinIntervalPassed()) {
        return false;
    }
    lastPlayTime = Time::Now();
    return true;
}

// The condition goes unused here because the emitter already carries it. The interval is claimed
// first, so a refused play picks neither clip nor volume.
void ScriptableAudio::Perform(Emitter emit, bool loop, PlayCondition /*canPlay*/) {
    if (TrySetLastPlayTime()) {
        AudioClip* clip = GetAudioClip();
        emit(clip, GetVolume(), loop);
    }
}

void ScriptableAudio::Play_Flat(bool loop, PlayCondition canPlay) {
    // The emitter holds its own reference to the track, for a routine may call it long after this
    // method has returned.
    const auto emit = [track = audioTrack, canPlay](AudioClip* clip, float loudness, bool loopClip) {
        track->Play_Flat(clip, loudness, loopClip, canPlay);
    };
    if (audioTrack) {
        Perform(emit, loop, canPlay);
    }
}

void ScriptableAudio::Play_Static(Vector3 position, bool loop, PlayCondition canPlay) {
    const auto emit = [track = audioTrack, position, canPlay](AudioClip* clip, float loudness, bool loopClip) {
        track->Play_Static(clip, position, loudness, loopClip, canPlay);
    };
    if (audioTrack) {
        Perform(emit, loop, canPlay);
    }
}

void ScriptableAudio::Play_Following(PositionGetter getPosition, bool loop, PlayCondition canPlay) {
    const auto emit = [track = audioTrack, getPosition, canPlay](AudioClip* clip, float loudness, bool loopClip) {
        track->Play_Following(clip, getPosition, loudness, loopClip, canPlay);
    };
    if (audioTrack) {
        Perform(emit, loop, canPlay);
    }
}

void ScriptableAudio::Play_Flat(bool loop) {
    Play_Flat(loop, Always);
}

void ScriptableAudio::Play_Flat_Once(SceneObject& whileActive) {
    Play_Flat(kOnce, WhileActive(whileActive));
}

void ScriptableAudio::Play_Flat_Loop(SceneObject& whileActive) {
    Play_Flat(kLooped, WhileActive(whileActive));
}

void ScriptableAudio::Play_Static(Vector3 position, bool loop) {
    Play_Static(position, loop, Always);
}

// Reads the position once, so the sound stays there when the object moves on.
void ScriptableAudio::Play_Static_Once(SceneObject& at) {
    Play_Static(at.Position(), kOnce);
}

void ScriptableAudio::Play_Static_Once_Conditional(SceneObject& at) {
    Play_Static(at.Position(), kOnce, WhileActive(at));
}

void ScriptableAudio::Play_Static_Loop(SceneObject& at) {
    Play_Static(at.Position(), kLooped);
}

void ScriptableAudio::Play_Static_Loop_Conditional(SceneObject& at) {
    Play_Static(at.Position(), kLooped, WhileActive(at));
}

void ScriptableAudio::Play_Following(PositionGetter getPosition, bool loop) {
    Play_Following(std::move(getPosition), loop, Always);
}

void ScriptableAudio::Play_Following_Once(SceneObject& followed) {
    Play_Following(PositionOf(followed), kOnce);
}

void ScriptableAudio::Play_Following_Once_Conditional(SceneObject& followed) {
    Play_Following(PositionOf(followed), kOnce, WhileActive(followed));
}

void ScriptableAudio::Play_Following_Loop(SceneObject& followed) {
    Play_Following(PositionOf(followed), kLooped);
}

void ScriptableAudio::Play_Following_Loop_Conditional(SceneObject& followed) {
    Play_Following(PositionOf(followed), kLooped, WhileActive(followed));
}

AudioClip* ScriptableAudioRandom::GetAudioClip() {
    return audioClips.empty() ? nullptr : audioClips[Random::Cosmetic().Range(0, Lists::Count(audioClips))].Get();
}

void ScriptableAudioRandom::Perform(Emitter emit, bool loop, PlayCondition canPlay) {
    if (loop) {
        AudioManager::Instance().StartRoutine(Chain(std::move(emit), std::move(canPlay)));
    } else {
        ScriptableAudio::Perform(std::move(emit), loop, std::move(canPlay));
    }
}

// The arguments are taken by value so that they live on in the routine while it waits. The
// condition is asked before each clip, and a null clip, as from an emptied list, ends the chain.
Routine ScriptableAudioRandom::Chain(Emitter emit, PlayCondition canPlay) {
    while (Allows(canPlay)) {
        AudioClip* clip = GetAudioClip();
        if (!clip) {
            co_return;
        }
        emit(clip, volume, kOnce);
        co_await RealSeconds(clip->Length());
    }
}

void ScriptableAudioSequence::Perform(Emitter emit, bool loop, PlayCondition canPlay) {
    AudioManager::Instance().StartRoutine(PlayInOrder(std::move(emit), loop, std::move(canPlay)));
}

Routine ScriptableAudioSequence::PlayInOrder(Emitter emit, bool loop, PlayCondition canPlay) {
    // An empty list passes through the body without waiting, so the test at the end must stop it,
    // or a looped one would spin forever.
    do {
        // A copy, for the list may be edited while we wait.
        const std::vector<Ref<AudioClip>> round = audioClips;
        for (const Ref<AudioClip>& clip : round) {
            emit(clip.Get(), volume, kOnce);
            // A clip of 4 seconds with an overlap of 0.5 lets the next one start after 3.5. The
            // condition is first asked after this wait.
            co_await RealSeconds(clip->Length() - overlap);
            if (!Allows(canPlay)) {
                co_return;
            }
        }
    } while (loop && !audioClips.empty());
}

}  // namespace DrelkAssets::Audio
