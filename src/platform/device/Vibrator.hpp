#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// A vibration described beforehand, as newer systems take it.
struct VibrationEffect {
    static constexpr int kDefaultAmplitude = -1;
    static constexpr int kNoRepeat = -1;

    /// Milliseconds, alternately off and on, beginning with off.
    std::vector<std::int64_t> timings;
    int amplitude = kDefaultAmplitude;
    int repeatIndex = kNoRepeat;

    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, int repeatIndex);
};

/// The device's vibration motor. A desktop has none, so each request is a line in the journal, under "vibration".
class Vibrator {
public:
    /// The system's own short buzz.
    static void VibrateDefault();
    static void Vibrate(const VibrationEffect& effect);
    /// The forms of systems older than effects.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeatIndex);
};

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Finer effects than the plain motor's; journalled under "haptics". Amplitudes and frequencies run from 0 to 1.
class HapticEngine {
public:
    static void PlayEmphasis(float amplitude, float frequency);
    static void PlayConstant(float amplitude, float frequency, float seconds);
    static void PlayPreset(HapticPreset preset);
    static void PlayClip(std::string_view clipName);
};
