/*
 * Plays looping scene music whose volume follows a curve at the start and at the end. Derived
 * classes supply the clip, and the music switch and the loading event steer playback once Begin
 * has subscribed to them.
 */
#include "home/views/SceneMusicPlayer.hpp"

#include "framework/audio/AudioTrack.hpp"
#include "framework/routines/AnimationCurveRunner.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "platform/audio/AudioSource.hpp"

using DrelkAssets::Utilities::AnimationCurveRunner;

void SceneMusicPlayer::HandleCreated() {
    source = Object().Get<AudioSource>();
}

Routine SceneMusicPlayer::Begin() {
    co_await EndOfFrame();
    source->clip = clip();
    // Silent before it plays, so nothing is heard at full volume ahead of the fade.
    source->volume = 0;
    source->loop = true;
    source->Play();
    Fade(fadeInCurve);

    // The switch uses mute rather than volume, so a fade goes on undisturbed while the music is
    // off.
    source->mute = !musicController->IsOn();
    musicController->TurnedOn.Add(*this, [this] { source->mute = false; });
    musicController->TurnedOff.Add(*this, [this] { source->mute = true; });
    ScriptableEvent::Subscribe(loadingEvent, *this, [this] { Fade(fadeOutCurve); });
}

void SceneMusicPlayer::Fade(const AnimationCurve& curve) {
    // The curve gives a factor, so a volume of 0.8 at a factor of 0.5 plays at 0.4.
    AnimationCurveRunner::Run(*this, curve, [this](float factor) { source->volume = volume * factor; });
}
