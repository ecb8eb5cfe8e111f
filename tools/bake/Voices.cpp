/*
 * Synthesises single notes as mono samples, with one function for each named voice. Struck and
 * plucked voices list overtones for Struck to sum, sustained and gliding ones hand a waveform and
 * an envelope to Oscillator, and the noisy ones filter random samples. All three routes end in
 * Shaped, which applies the attack and the closing fade. FindVoice maps a name to its function,
 * and the voices keep no state between notes, so equal notes give equal samples.
 */
#include "Voices.hpp"

#include "Common.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace bake {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Kept well below 22050 Hz, half the sample rate, above which a tone would fold back as a false
// lower one.
constexpr float kHighestPitch = 15000;
// About 66 samples. It also stands in for an attack of zero where that would be a divisor.
constexpr float kShortestAttack = 0.0015f;
constexpr float kFadeOut = 0.02f;
/// A note's length is this many time constants of its decay.
constexpr float kDecayDepth = 5.5f;

/// One of the tones that a struck thing rings with.
struct Overtone {
    float ratio;
    float gain;
    float life;  ///< As a share of the note's length.
};

float ToSeconds(size_t samples) {
    return static_cast<float>(samples) / kSampleRate;
}

/// Softens both ends, so that no note clicks.
Samples Shaped(Samples samples, const Note& note) {
    // At most a third of the note, so that a very short one is not all fade: 0.03 seconds gets
    // 0.01.
    const float fade = std::min(kFadeOut, note.length / 3);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float rise = std::min(1.0f, ToSeconds(i) / std::max(note.attack, kShortestAttack));
        // The count of samples left ends at 1, not 0, so a full fade of 882 samples closes at
        // 1/882 of the level.
        samples[i] *= rise * rise * std::min(1.0f, ToSeconds(samples.size() - i) / fade);
    }
    return samples;
}

// Sums the overtones at the note's starting pitch. The end pitch is not used, so these voices do
// not glide.
Samples Struck(const Note& note, const std::vector<Overtone>& overtones) {
    Samples samples(ToSamples(note.length));
    for (const auto& [ratio, gain, life] : overtones) {
        if (note.pitch * ratio > kHighestPitch) {
            continue;
        }
        // A decaying sine, as a two-pole resonator.
        const double angle = static_cast<double>(kTurn * note.pitch * ratio / kSampleRate);
        // The factor from one sample to the next. Over life times the length it multiplies up to
        // exp(-5.5), about 0.4 percent.
        const double decay = std::exp(static_cast<double>(-kDecayDepth / (life * note.length * kSampleRate)));
        const double feedback = 2 * decay * std::cos(angle);
        double previous = 0;
        // With zero before it, this start makes sample i equal gain * decay^i * sin((i + 1) *
        // angle). The loop then needs no sine or exponential for each sample.
        double current = static_cast<double>(gain) * std::sin(angle);
        // Twice its life is 11 time constants, by when an overtone is inaudible. One with a life
        // of 0.1 thus costs only a fifth of the note's samples.
        for (size_t i = 0, end = std::min(samples.size(), ToSamples(2 * life * note.length)); i < end; ++i) {
            samples[i] += static_cast<float>(current);
            previous = std::exchange(current, feedback * current - decay * decay * previous);
        }
    }
    return Shaped(std::move(samples), note);
}

/// A course of slightly mistuned strings, struck at `place` along their length.
Samples Strings(const Note& note, float place, float rolloff, std::initializer_list<float> tunings) {
    constexpr int kHarmonics = 14;
    constexpr float kStiffness = 0.00012f;
    std::vector<Overtone> overtones;
    for (const float tuning : tunings) {
        for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
            const float n = static_cast<float>(harmonic);
            // A harmonic with a node near the striking point barely sounds: at 0.14 the seventh
            // gets sin(0.98 pi), about 0.06. Dividing by the number of strings keeps the level
            // from growing with them.
            const float gain =
                std::sin(n * place * kTurn / 2) / std::pow(n, rolloff) / static_cast<float>(tunings.size());
            // Stiffness sharpens the upper harmonics, the fourteenth by about 2.4 percent. They
            // also die sooner: the eleventh lives a quarter as long as the first.
            overtones.push_back({n * tuning * (1 + kStiffness * n * n), gain, 1 / (1 + 0.3f * (n - 1))});
        }
    }
    return Struck(note, overtones);
}

float PitchAt(const Note& note, float time) {
    // Glides by equal ratios, as the ear hears pitch: from 880 to 220 Hz the midpoint is 440. Both
    // pitches must be above zero.
    return std::min(kHighestPitch, note.pitch * std::pow(note.endPitch / note.pitch, time / note.length));
}

/// Full until the attack is over, then falling to nothing.
float Decay(const Note& note, float time) {
    // The floor on the divisor covers an attack as long as the note. Halfway from the attack to
    // the end the cube leaves an eighth of the level.
    const float left = 1 - std::max(0.0f, time - note.attack) / std::max(note.length - note.attack, kShortestAttack);
    return left * left * left;
}

/// Full until near the end.
float Sustain(const Note& note, float time) {
    // Stays at 1 for the first 65 percent of the note, then falls in a straight line.
    return std::min(1.0f, (note.length - time) / (0.35f * note.length));
}

// `wave` takes a phase in radians and must repeat every turn, because the phase wraps.
template <typename Wave, typename Envelope>
Samples Oscillator(const Note& note, float vibrato, Envelope envelope, Wave wave) {
    constexpr float kVibratoRate = 5.2f;
    Samples samples(ToSamples(note.length));
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = ToSeconds(i);
        samples[i] = wave(phase) * envelope(note, time);
        // Vibrato grows in over the first half second, so that the note starts on pitch.
        const float wobble = 1 + vibrato * std::min(1.0f, 2 * time) * std::sin(kTurn * kVibratoRate * time);
        // Adding up the phase, instead of multiplying pitch by time, keeps the wave unbroken while
        // the pitch moves. Wrapping it keeps the float precise in long notes.
        phase = std::fmod(phase + kTurn * PitchAt(note, time) * wobble / kSampleRate, kTurn);
    }
    return Shaped(std::move(samples), note);
}

/// White noise through a state-variable filter that follows the pitch.
Samples FilteredNoise(const Note& note, float damping, bool lowPass) {
    // Seeded from the pitch, so that the same note bakes to the same noise each time.
    std::minstd_rand random(static_cast<unsigned>(note.pitch) + 1);
    Samples samples(ToSamples(note.length));
    float bandState = 0;
    float lowState = 0;
    float peak = 1e-6f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Maps 0 to 2000 onto -1 to 1. A standard distribution could give other values with
        // another library.
        const float white = static_cast<float>(random() % 2001) / 1000 - 1;
        // The tangent grows without bound towards half the sample rate. PitchAt's cap holds it to
        // about 1.8.
        const float g = std::tan(kTurn / 2 * PitchAt(note, ToSeconds(i)) / kSampleRate);
        // Solves both integrators of the filter together for this sample, which keeps it stable as
        // the pitch moves. Less damping gives a narrower, more whistling band.
        const float band = (bandState + g * (white - lowState)) / (1 + g * (g + damping));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        samples[i] = (lowPass ? low : band) * Decay(note, ToSeconds(i));
        peak = std::max(peak, std::abs(samples[i]));
    }
    // The filter's loudness varies with pitch and damping, so the peak is brought to 1. The tiny
    // starting peak avoids a division by zero.
    for (float& sample : samples) {
        sample /= peak;
    }
    return Shaped(std::move(samples), note);
}

Samples Santur(const Note& note) {
    // The outer strings lie 0.27 percent apart, so at 440 Hz they beat a little faster than once a
    // second.
    return Strings(note, 0.14f, 1.1f, {0.9988f, 1, 1.0015f});
}

Samples Oud(const Note& note) {
    return Strings(note, 0.23f, 1.6f, {0.9993f, 1.0007f});
}

Samples Bell(const Note& note) {
    // The close pair at 1 and 1.003 makes a slow shimmer, about 1.3 beats a second at 440 Hz.
    return Struck(note, {{1, 0.6f, 1},
                         {1.003f, 0.2f, 1},
                         {2, 0.2f, 0.5f},
                         {3.01f, 0.12f, 0.3f},
                         {4.2f, 0.08f, 0.16f},
                         {5.43f, 0.05f, 0.1f}});
}

Samples Glass(const Note& note) {
    return Struck(note, {{1, 0.55f, 1}, {2.32f, 0.3f, 0.6f}, {4.25f, 0.18f, 0.35f}, {6.63f, 0.1f, 0.2f}});
}

Samples Metal(const Note& note) {
    return Struck(note, {{1, 0.35f, 1},
                         {1.47f, 0.25f, 0.8f},
                         {2.09f, 0.25f, 0.7f},
                         {2.56f, 0.2f, 0.5f},
                         {3.93f, 0.15f, 0.4f},
                         {5.31f, 0.1f, 0.25f}});
}

Samples Marimba(const Note& note) {
    return Struck(note, {{1, 0.8f, 1}, {4, 0.22f, 0.22f}, {9.8f, 0.06f, 0.08f}});
}

Samples Wood(const Note& note) {
    return Struck(note, {{1, 0.55f, 1}, {1.58f, 0.35f, 0.7f}, {2.71f, 0.3f, 0.45f}, {4.4f, 0.2f, 0.25f}});
}

Samples Drum(const Note& note) {
    return Struck(note, {{1, 0.7f, 1},
                         {1.59f, 0.3f, 0.5f},
                         {2.14f, 0.2f, 0.35f},
                         {2.65f, 0.14f, 0.22f},
                         {3.6f, 0.1f, 0.12f},
                         {6.2f, 0.07f, 0.05f}});
}

Samples Sine(const Note& note) {
    return Oscillator(note, 0, Decay, [](float phase) { return std::sin(phase); });
}

Samples Buzz(const Note& note) {
    // Bending the phase by its own sine adds harmonics, and more of them the larger the factor:
    // 2.2 here, against 1.5 for Horn and 0.6 for Pad.
    return Oscillator(note, 0.01f, Decay, [](float phase) { return std::sin(phase + 2.2f * std::sin(phase)); });
}

Samples Horn(const Note& note) {
    return Oscillator(note, 0.003f, Sustain,
                      [](float phase) { return 0.7f * std::sin(phase + 1.5f * std::sin(phase)); });
}

Samples Pad(const Note& note) {
    return Oscillator(note, 0.0015f, Sustain,
                      [](float phase) { return 0.6f * std::sin(phase + 0.6f * std::sin(phase)); });
}

Samples Noise(const Note& note) {
    return FilteredNoise(note, 0.7f, false);
}

Samples Rumble(const Note& note) {
    // The low-pass output keeps what lies below the pitch, where Noise keeps a band around it.
    return FilteredNoise(note, 1.2f, true);
}

Samples Ney(const Note& note) {
    constexpr float kBreath = 0.1f;
    Samples samples = Oscillator(note, 0.007f, Sustain, [](float phase) {
        return 0.6f * std::sin(phase) + 0.14f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
    });
    // Passing the same length gives as many samples as the tone has, which the loop below relies
    // on. The breath lies an octave above the tone and decays from its attack on while the tone
    // holds.
    const Samples breath = FilteredNoise({2 * note.pitch, 2 * note.endPitch, note.length, note.attack}, 0.15f, false);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The tone reaches at most 0.84 and the breath adds at most 0.1, so the sum stays below 1.
        samples[i] += kBreath * breath[i];
    }
    return samples;
}

}  // namespace

Voice FindVoice(std::string_view name) {
    static const std::map<std::string_view, Voice> voices{
        {"santur", Santur},   {"oud", Oud},   {"bell", Bell}, {"glass", Glass}, {"metal", Metal},
        {"marimba", Marimba}, {"wood", Wood}, {"drum", Drum}, {"sine", Sine},   {"buzz", Buzz},
        {"horn", Horn},       {"pad", Pad},   {"ney", Ney},   {"noise", Noise}, {"rumble", Rumble},
    };
    const auto found = voices.find(name);
    if (found == voices.end()) {
        throw Error("no voice is called " + std::string(name));
    }
    return found->second;
}

}  // namespace bake
