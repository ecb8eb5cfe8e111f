#include "platform/audio/AudioOutput.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioFormat.hpp"
#include "platform/core/Cores.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Services.hpp"
#include "platform/scene/Application.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <dlfcn.h>
#include <fmt/core.h>

namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferFrames = 512;
/// Leaves room for a cascade of effects on top of the music before the sum clips.
constexpr float kHeadroom = 0.7f;
/// A sound that is cut off fades for this long, or it would click.
constexpr int kStopFadeMilliseconds = 40;

/// The samples as they sound when played `pitch` times as fast.
std::shared_ptr<Mix_Chunk> Repitch(const Mix_Chunk& original, float pitch) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, AudioFormat::kChannels, static_cast<int>(AudioFormat::kSampleRate * pitch),
                           AUDIO_S16SYS, AudioFormat::kChannels, AudioFormat::kSampleRate),
        SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), original.abuf, static_cast<int>(original.alen));
    SDL_AudioStreamFlush(stream.get());
    const auto bytes = std::make_shared<std::vector<Uint8>>(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes->data(), static_cast<int>(bytes->size()));
    // The chunk only points at the bytes, so its deleter keeps them.
    return {Mix_QuickLoad_RAW(bytes->data(), bytes->size()), [bytes](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes a paragraph to standard error for each device that it looks for and does not find, which on a machine
/// without a sound card reads like a crash. Its handler is set in the copy of the library that SDL will use, if any.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) {
        return;
    }
    // The library stays loaded: SDL holds it too, and the handler must last as long as it does.
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaComplaint);
    }
}

void SayThatItPlaysSilently(const char* reason) {
    Log::Warning("Playing without sound: {}", reason);
    if (!Log::IsOn(LogLevel::Warning)) {
        fmt::print(stderr, "narenj: no sound device answered, so the game plays silently.\n");
    }
}

}  // namespace

bool AudioOutput::Open() {
    constexpr int kNoFormatChanges = 0;
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SayThatItPlaysSilently(SDL_GetError());
        return false;
    }
    // The mixing thread is not the frames' concern, and may run beside them.
    bool isOpen = false;
    Cores::StartAnywhere([&] {
        isOpen = Mix_OpenAudioDevice(AudioFormat::kSampleRate, AUDIO_S16SYS, AudioFormat::kChannels, kBufferFrames,
                                     nullptr, kNoFormatChanges) == 0;
    });
    if (!isOpen) {
        SayThatItPlaysSilently(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Services::Provide<AudioOutput>(std::unique_ptr<AudioOutput>(new AudioOutput));
    return true;
}

AudioOutput::AudioOutput() : channels_(Mix_AllocateChannels(kChannelCount)) {
    constexpr int kAllChannels = -1;
    Application::PauseChanged.Add(*this, [](bool isPaused) { (isPaused ? Mix_Pause : Mix_Resume)(kAllChannels); });
}

AudioOutput::~AudioOutput() {
    channels_.clear();
    loaded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::VoiceId AudioOutput::Start(const AudioClip& clip, Mix mix, float pitch, bool loop) {
    constexpr int kAnyGroup = -1;
    constexpr int kForever = -1;
    const int channel = Mix_GroupAvailable(kAnyGroup);
    const Samples samples = clip.File().empty() ? nullptr : Load(clip.File());
    if (channel < 0 || !samples) {
        return 0;
    }
    channels_[channel] = {++lastVoice_, pitch == 1 ? samples : Repitch(*samples, pitch)};
    Apply(channel, mix);
    Mix_PlayChannel(channel, channels_[channel].samples.get(), loop ? kForever : 0);
    return lastVoice_;
}

void AudioOutput::SetMix(VoiceId voice, Mix mix) {
    if (const int channel = ChannelOf(voice); channel >= 0 && channels_[channel].mix != mix) {
        Apply(channel, mix);
    }
}

void AudioOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    // The mixer declines to fade a muted channel.
    if (channel >= 0 && Mix_FadeOutChannel(channel, kStopFadeMilliseconds) == 0) {
        Mix_HaltChannel(channel);
    }
}

AudioOutput::Samples AudioOutput::Load(const std::string& file) {
    const auto [entry, isNew] = loaded_.try_emplace(file);
    if (isNew) {
        entry->second = Samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!entry->second) {
            Failures::Report(fmt::format("Cannot read {}: {}", file, Mix_GetError()));
        }
    }
    return entry->second;
}

int AudioOutput::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return voice == 0 || found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

void AudioOutput::Apply(int channel, Mix mix) {
    const auto sideLevel = [](float level) {
        return static_cast<Uint8>(SDL_MAX_UINT8 * std::clamp(level, 0.0f, 1.0f));
    };
    channels_[channel].mix = mix;
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * kHeadroom * std::clamp(mix.volume, 0.0f, 1.0f)));
    Mix_SetPanning(channel, sideLevel(1 - mix.pan), sideLevel(1 + mix.pan));
}
