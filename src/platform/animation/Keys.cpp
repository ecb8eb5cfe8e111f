/*
 * Reads a value out of a list of keys and builds the lists for common motions. ValueAt relies on
 * the keys being in order of time, and the builders put them in that order for durations and
 * periods above zero.
 */
#include "platform/animation/Keys.hpp"

#include "platform/core/Math.hpp"

float ValueAt(const Keyframes<>& keys, float time) {
    // Finds the first key later than `time`, so of two keys at the same moment the second one
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<float>::time);
    if (next == keys.begin()) {
        return keys.empty() ? 0 : next->value;
    }
    const Keyframe<float>& previous = *std::prev(next);
    if (next == keys.end()) {
        return previous.value;
    }
    const float t = Math::InverseLerp(previous.time, next->time, time);
    return Math::LerpUnclamped(previous.value, next->value, Eased(next->ease, t));
}

namespace Keys {

Keyframes<> Ramp(float from, float to, float duration, Ease ease) {
    return {{0, from}, {duration, to, ease}};
}

Keyframes<> Pulse(float rest, float peak, float duration) {
    return {{0, rest}, {duration / 2, peak}, {duration, rest}};
}

Keyframes<> Wave(float amplitude, float period, float centre) {
    // Each quarter slows towards a peak or speeds up away from it, and the long middle stretch
    // uses the default smooth ease, so the joins follow a sine.
    return {{0, centre},
            {period * 0.25f, centre + amplitude, Ease::Out},
            {period * 0.75f, centre - amplitude},
            {period, centre, Ease::In}};
}

Keyframes<> Shake(float amplitude, float duration, int swings, float centre) {
    Keyframes<> keys{{0, centre}};
    const auto count = static_cast<float>(swings);
    for (int swing = 0; swing < swings; ++swing) {
        const auto done = static_cast<float>(swing);
        // With amplitude 8 and 4 swings, the reaches are 8, -6, 4 and -2. Over 0.3 seconds they
        // fall at about 0.033, 0.1, 0.167 and 0.233: the first comes after half a step, as it only
        // has to leave the centre.
        const float reach = amplitude * (1 - done / count) * (swing % 2 == 0 ? 1.0f : -1.0f);
        keys.push_back({duration * (done + 0.5f) / (count + 0.5f), centre + reach});
    }
    keys.push_back({duration, centre});
    return keys;
}

Keyframes<> After(float delay, Keyframes<> keys) {
    for (Keyframe<float>& key : keys) {
        key.time += delay;
    }
    return keys;
}

}  // namespace Keys
