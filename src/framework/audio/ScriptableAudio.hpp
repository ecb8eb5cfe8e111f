#pragma once

#include "framework/audio/AudioTrack.hpp"

#include <limits>

class Routine;
class SceneObject;

namespace DrelkAssets::Audio {

/// A sound of the game: which clip, on which channel, how loud and how often at most. Callers only say how to play it:
/// flat, at a point or following one; once or looped; and whether it ends with some object's activity.
class ScriptableAudio : public Asset {
public:
    Ref<AudioTrack> audioTrack;
    /// In game seconds. The default lets one play through for each instant.
    float minInterval = std::numeric_limits<float>::denorm_min();
    bool randomizeVolume = false;
    float volume = 1;
    /// Lowest and highest.
    Vector2 volumeRange;

    virtual AudioClip* GetAudioClip() = 0;
    virtual float GetVolume();
    bool HasMinIntervalPassed() const;
    bool TrySetLastPlayTime();

    void Play_Flat(bool loop = false);
    void Play_Flat(bool loop, PlayCondition canPlay);
    void Play_Flat_Once(SceneObject& whileActive);
    void Play_Flat_Loop(SceneObject& whileActive);

    void Play_Static(Vector3 position, bool loop = false);
    void Play_Static(Vector3 position, bool loop, PlayCondition canPlay);
    void Play_Static_Once(SceneObject& at);
    void Play_Static_Once_Conditional(SceneObject& at);
    void Play_Static_Loop(SceneObject& at);
    void Play_Static_Loop_Conditional(SceneObject& at);

    void Play_Following(PositionGetter getPosition, bool loop = false);
    void Play_Following(PositionGetter getPosition, bool loop, PlayCondition canPlay);
    void Play_Following_Once(SceneObject& followed);
    void Play_Following_Once_Conditional(SceneObject& followed);
    void Play_Following_Loop(SceneObject& followed);
    void Play_Following_Loop_Conditional(SceneObject& followed);

    /// `Play_Flat()` under a name without overloads, for action lists: `onClick.Add(sound, &ScriptableAudio::Play)`.
    void Play() { Play_Flat(); }

protected:
    /// Starts a clip on the channel, at the place and under the condition that the caller asked for.
    using Emitter = std::function<void(AudioClip* clip, float volume, bool loop)>;

    /// Every way of playing ends up here, so a kind of sound overrides only this.
    virtual void Perform(Emitter emit, bool loop, PlayCondition canPlay);

private:
    float lastPlayTime = std::numeric_limits<float>::lowest();
};

/// Always the same clip.
class ScriptableAudioSimple : public ScriptableAudio {
public:
    Ref<AudioClip> audioClip;

    AudioClip* GetAudioClip() override { return audioClip.Get(); }
};

/// Any one of its clips; when looped, an endless chain of them.
class ScriptableAudioRandom : public ScriptableAudio {
public:
    std::vector<Ref<AudioClip>> audioClips;

    AudioClip* GetAudioClip() override;

protected:
    void Perform(Emitter emit, bool loop, PlayCondition canPlay) override;

private:
    Routine Chain(Emitter emit, PlayCondition canPlay);
};

/// Its clips one after another.
class ScriptableAudioSequence : public ScriptableAudio {
public:
    std::vector<Ref<AudioClip>> audioClips;
    /// Seconds before a clip's end at which the next one starts.
    float overlap = 0;

    AudioClip* GetAudioClip() override { return nullptr; }

protected:
    void Perform(Emitter emit, bool loop, PlayCondition canPlay) override;

private:
    Routine PlayInOrder(Emitter emit, bool loop, PlayCondition canPlay);
};

}  // namespace DrelkAssets::Audio
