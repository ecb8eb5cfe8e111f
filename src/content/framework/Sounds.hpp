#pragma once

#include "framework/audio/ScriptableAudio.hpp"

#include <initializer_list>

/// One piece of music at a time: a new one cuts the last off.
DrelkAssets::Audio::AudioTrack& MusicTrack();
DrelkAssets::Audio::AudioTrack& EffectsTrack();

/// The effect that plays a clip of assets/sounds, such as "ui/pop". Everyone who asks for it shares one asset.
DrelkAssets::Audio::ScriptableAudio& Sound(std::string_view clip, float volume = 1);

/// An effect that plays any one of the clips, for what is heard too often to be the same each time.
DrelkAssets::Audio::ScriptableAudio& RandomSound(std::initializer_list<std::string_view> clips);

/// A clip on the music track.
DrelkAssets::Audio::ScriptableAudio& Music(std::string_view clip);

/// Makes every button of the run click.
void InstallButtonSound();
