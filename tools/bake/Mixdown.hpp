#pragma once

#include "Voices.hpp"

#include <array>
#include <string>

namespace bake {

/// A stereo recording that notes are added to, and that is then finished and written as a WAV file.
class Mixdown {
public:
    /// `pan` runs from -1, left, to 1, right.
    void Add(const Samples& note, float time, float gain, float pan);

    void AddReverb(float amount);

    /// Cuts to `seconds`, folding what rings on past the end onto the start so that the loop has no seam.
    void MakeLoop(float seconds);

    /// Scales to the given peak.
    void Normalize(float peak);

    void TrimSilence();

    std::string ToWave() const;

private:
    void Resize(size_t length);

    std::array<Samples, 2> channels_;
};

}  // namespace bake
