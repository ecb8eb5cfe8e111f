/*
 * Finds a baked sound by name and works out its length from the file's size, without reading
 * samples.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/audio/AudioFormat.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Paths.hpp"

#include <filesystem>

AudioClip& AudioClip::Named(std::string_view name) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    return Assets::Define<AudioClip>(path, [&](AudioClip& clip) {
        const std::string file = Paths::Baked(path);
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        // A file shorter than its header must stop here, or the unsigned subtraction below would
        // wrap to a huge length.
        if (error || bytes < AudioFormat::kFileHeaderBytes) {
            Failures::Report(fmt::format("There is no sound named \"{}\"", name));
            return;
        }
        clip.file_ = file;
        // At 176400 bytes a second, a file of 88244 bytes lasts 0.5 seconds.
        clip.length_ = static_cast<float>(bytes - AudioFormat::kFileHeaderBytes) / AudioFormat::kBytesPerSecond;
    });
}

AudioClip& AudioClip::Silence(float seconds) {
    AudioClip& clip = Assets::Create<AudioClip>("Silence");
    clip.length_ = seconds;
    return clip;
}
