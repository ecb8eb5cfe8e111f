/*
 * Mixes notes into two channels and turns the result into a WAV file. Notes are added first; then
 * reverb lengthens the recording, looping folds the excess back, and normalizing sets the level
 * before the samples become 16-bit. Both channels are resized together and so keep one length,
 * which the other steps rely on.
 */
#include "Mixdown.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

namespace {

constexpr float kReverbTail = 1.6f;
// Serves both as the level below which the end is trimmed and as the least loudness that
// normalizing assumes.
constexpr float kSilence = 0.0015f;

/// Echoes that lose their treble with every round.
void AddComb(const Samples& dry, size_t delay, Samples& wet) {
    constexpr float kFeedback = 0.82f;
    constexpr float kBrightness = 0.65f;
    Samples line(delay);
    float smoothed = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: before it is overwritten, this slot holds what went in `delay`
        // samples ago.
        float& slot = line[i % delay];
        wet[i] += slot;
        // A running average dulls the echo before it is fed back, and a feedback below 1 makes it
        // die away.
        smoothed += kBrightness * (slot - smoothed);
        slot = dry[i] + kFeedback * smoothed;
    }
}

/// An all-pass filter, which smears the echoes into a wash.
void Diffuse(Samples& samples, size_t delay) {
    constexpr float kGain = 0.6f;
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = samples[i] + kGain * slot;
        samples[i] = slot - kGain * stored;
        slot = stored;
    }
}

template <typename T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

void Mixdown::Add(const Samples& note, float time, float gain, float pan) {
    const size_t start = ToSamples(time);
    Resize(std::max(channels_[0].size(), start + note.size()));
    // The squares of the two gains add up to gain squared, so power stays even across the field:
    // at pan 0 each side gets about 0.71. A pan outside -1 to 1 would take the root of a negative
    // number.
    const float left = gain * std::sqrt((1 - pan) / 2);
    const float right = gain * std::sqrt((1 + pan) / 2);
    for (size_t i = 0; i < note.size(); ++i) {
        channels_[0][start + i] += left * note[i];
        channels_[1][start + i] += right * note[i];
    }
}

void Mixdown::AddReverb(float amount) {
    constexpr std::array<size_t, 6> kCombDelays{1117, 1193, 1277, 1361, 1493, 1619};
    constexpr std::array<size_t, 3> kDiffuserDelays{557, 443, 227};
    constexpr size_t kStereoSpread = 23;
    // Lengthened before filtering, to leave the echoes room to ring after the last note.
    Resize(channels_[0].size() + ToSamples(kReverbTail));
    size_t spread = 0;
    for (Samples& channel : channels_) {
        Samples wet(channel.size());
        for (const size_t delay : kCombDelays) {
            AddComb(channel, delay + spread, wet);
        }
        for (const size_t delay : kDiffuserDelays) {
            Diffuse(wet, delay + spread);
        }
        for (size_t i = 0; i < channel.size(); ++i) {
            channel[i] += amount * wet[i] / kCombDelays.size();
        }
        // The right channel gets delays 23 samples longer, so its echoes differ from the left's.
        spread += kStereoSpread;
    }
}

void Mixdown::MakeLoop(float seconds) {
    const size_t length = ToSamples(seconds);
    for (Samples& channel : channels_) {
        for (size_t i = length; i < channel.size(); ++i) {
            // With a length of 100, sample 250 is added to sample 50. The length must be at least
            // one sample, since it is the divisor.
            channel[i % length] += channel[i];
        }
    }
    Resize(length);
}

void Mixdown::Normalize(float peak) {
    // Starting from the silence level avoids dividing by zero and limits how far a faint recording
    // is raised. One factor for both channels keeps their balance.
    float loudest = kSilence;
    for (const Samples& channel : channels_) {
        for (const float sample : channel) {
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    for (Samples& channel : channels_) {
        for (float& sample : channel) {
            sample *= peak / loudest;
        }
    }
}

void Mixdown::TrimSilence() {
    size_t length = channels_[0].size();
    // At least one sample stays of a recording that has any.
    while (length > 1 && std::abs(channels_[0][length - 1]) + std::abs(channels_[1][length - 1]) < kSilence) {
        --length;
    }
    Resize(length);
}

std::string Mixdown::ToWave() const {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kFrameBytes = kChannels * sizeof(int16_t);
    constexpr uint32_t kFormatBytes = 16;
    // Counts "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
    constexpr uint32_t kHeaderBytesAfterSize = 36;
    const auto dataBytes = static_cast<uint32_t>(channels_[0].size() * kFrameBytes);

    std::string bytes = "RIFF";
    // Values are appended in the machine's byte order, which must be little-endian to suit WAV.
    // The explicit types fix the field widths.
    Append<uint32_t>(bytes, kHeaderBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatBytes);
    Append(bytes, kPcm);
    Append(bytes, kChannels);
    Append<uint32_t>(bytes, kSampleRate);
    Append<uint32_t>(bytes, kSampleRate * kFrameBytes);
    Append(bytes, kFrameBytes);
    Append<uint16_t>(bytes, 8 * sizeof(int16_t));
    bytes += "data";
    Append(bytes, dataBytes);
    for (size_t i = 0; i < channels_[0].size(); ++i) {
        for (const Samples& channel : channels_) {
            // Clamped first, since a peak above 1 would overflow 16 bits. Left and right samples
            // alternate.
            Append(bytes, static_cast<int16_t>(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * INT16_MAX)));
        }
    }
    return bytes;
}

void Mixdown::Resize(size_t length) {
    for (Samples& channel : channels_) {
        channel.resize(length);
    }
}

}  // namespace bake
