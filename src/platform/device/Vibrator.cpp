/*
 * Turns each vibration or haptic request into one journal entry and keeps no state of its own. The
 * event name tells which form was called, so a reader of the journal can tell an effect from a
 * bare duration or a pattern. The journal service must be provided before any of these calls.
 */
#include "platform/device/Vibrator.hpp"

#include "platform/device/Journal.hpp"
#include "platform/storage/JsonRecord.hpp"

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    // Timings begin with a pause, so a leading 0 starts the motor at once: 40 becomes {0, 40}, no
    // wait and then 40 milliseconds on.
    return {{0, milliseconds}, amplitude, kNoRepeat};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, int repeatIndex) {
    // A waveform carries timings only; its strength stays at the default marker, -1.
    return {std::move(timings), kDefaultAmplitude, repeatIndex};
}

void Vibrator::VibrateDefault() {
    Journal::Current().Record("vibration", "default");
}

void Vibrator::Vibrate(const VibrationEffect& effect) {
    Journal::Current().Record(
        "vibration", "effect",
        {{"timings", ToJson(effect.timings)}, {"amplitude", effect.amplitude}, {"repeat", effect.repeatIndex}});
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    Journal::Current().Record("vibration", "duration", {{"milliseconds", milliseconds}});
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeatIndex) {
    Journal::Current().Record("vibration", "pattern", {{"timings", ToJson(pattern)}, {"repeat", repeatIndex}});
}

void HapticEngine::PlayEmphasis(float amplitude, float frequency) {
    Journal::Current().Record("haptics", "emphasis", {{"amplitude", amplitude}, {"frequency", frequency}});
}

void HapticEngine::PlayConstant(float amplitude, float frequency, float seconds) {
    Journal::Current().Record("haptics", "constant",
                              {{"amplitude", amplitude}, {"frequency", frequency}, {"seconds", seconds}});
}

void HapticEngine::PlayPreset(HapticPreset preset) {
    // None asks for nothing and is not recorded. Selection has the value 0 and is, so the test
    // must name None rather than check for zero.
    if (preset != HapticPreset::None) {
        Journal::Current().Record("haptics", "preset", {{"preset", ToJson(preset)}});
    }
}

void HapticEngine::PlayClip(std::string_view clipName) {
    Journal::Current().Record("haptics", "clip", {{"clip", clipName}});
}
