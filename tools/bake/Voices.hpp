#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Note {
    float pitch = 440;     ///< In hertz.
    float endPitch = 440;  ///< Where the voices that can glide arrive.
    float length = 0.2f;   ///< Seconds until it has died away.
    float attack = 0;      ///< Seconds until it is at its loudest.

    auto operator<=>(const Note&) const = default;
};

/// An instrument: it makes one note, peaking at about 1.
using Voice = Samples (*)(const Note&);

Voice FindVoice(std::string_view name);

inline size_t ToSamples(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

}  // namespace bake
