#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class AudioClip;
class AudioSource;
class ScriptableEvent;

namespace DrelkAssets::Audio {
class AudioTrack;
}

/// Loops a scene's music: fades it in, follows the music switch, and fades it out when the next scene starts loading.
/// It plays on the audio source of its object.
class SceneMusicPlayer : public Component {
public:
    float volume = 1;
    // Factors of the volume over seconds.
    AnimationCurve fadeInCurve;
    AnimationCurve fadeOutCurve;
    Ref<ScriptableEvent> loadingEvent;
    Ref<DrelkAssets::Audio::AudioTrack> musicController;

    void HandleCreated() override;
    void HandleStarted() override { StartRoutine(Begin()); }

protected:
    virtual Ref<AudioClip> clip() const = 0;
    virtual Routine Begin();

    Ref<AudioSource> source;

private:
    void Fade(const AnimationCurve& curve);
};

class SceneMusicPlayerSimple : public SceneMusicPlayer {
public:
    Ref<AudioClip> musicClip;

protected:
    Ref<AudioClip> clip() const override { return musicClip; }
};
