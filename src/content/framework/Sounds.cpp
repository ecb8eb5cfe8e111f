/*
 * Defines the game's sounds as named assets on two tracks, music and effects. A request builds a
 * name from what it asks for and passes it to Assets::Define with a function that fills the asset
 * in, so equal requests share one asset. The click of buttons is a template published by name,
 * whose instance is created after the first scene.
 */
#include "content/framework/Sounds.hpp"

#include "framework/audio/ButtonAudioSetter.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Templates.hpp"

#include <fmt/format.h>

using namespace DrelkAssets::Audio;

namespace {

constexpr float kMusicVolume = 0.6f;

template <class Track>
AudioTrack& DefineTrack(const std::string& name) {
    return Assets::Define<Track>(name + "Track", [&](Track& track) {
        track.trackName = name;
        track.isOnByDefault = true;
    });
}

ScriptableAudio& DefineSound(AudioTrack& track, std::string_view clip, float volume) {
    // Track, clip and volume are all in the name, as in "Effects merge/discover at 0.7". Without
    // the volume, a request for a clip at another loudness would get the asset of the first.
    const std::string name = fmt::format("{} {} at {}", track.TrackName(), clip, volume);
    return Assets::Define<ScriptableAudioSimple>(name, [&](ScriptableAudioSimple& sound) {
        sound.audioTrack = track;
        sound.audioClip = AudioClip::Named(clip);
        sound.volume = volume;
    });
}

ButtonAudioSetter& ButtonAudioSetterTemplate() {
    return DefineTemplate<ButtonAudioSetter>(ButtonAudioSetter::kTemplateName, [](SceneObject& root) {
        root.Add<ButtonAudioSetter>().audio = Sound("ui/click");
    });
}

}  // namespace

AudioTrack& MusicTrack() {
    return DefineTrack<AudioTrack_SingleClip>("Music");
}

AudioTrack& EffectsTrack() {
    return DefineTrack<AudioTrack>("Effects");
}

ScriptableAudio& Sound(std::string_view clip, float volume) {
    return DefineSound(EffectsTrack(), clip, volume);
}

ScriptableAudio& RandomSound(std::initializer_list<std::string_view> clips) {
    // The clips are named in the order given, so the same clips in another order make a second
    // asset.
    const std::string name = fmt::format("Any of {}", fmt::join(clips, ", "));
    return Assets::Define<ScriptableAudioRandom>(name, [&](ScriptableAudioRandom& sound) {
        sound.audioTrack = EffectsTrack();
        for (const std::string_view clip : clips) {
            sound.audioClips.push_back(AudioClip::Named(clip));
        }
    });
}

ScriptableAudio& Music(std::string_view clip) {
    return DefineSound(MusicTrack(), clip, kMusicVolume);
}

void InstallButtonSound() {
    Assets::Publish(ButtonAudioSetter::kTemplateName, ButtonAudioSetterTemplate);
    Application::AfterFirstScene.AddStatic(ButtonAudioSetter::CreateInstance);
}
