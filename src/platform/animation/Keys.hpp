#pragma once

#include "platform/animation/Ease.hpp"

#include <vector>

/// A value at a time in seconds, and the ease that leads to it from the key before.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Smooth;
};

/// In order of time. The first value holds before the keys and the last one after them.
template <class T = float>
using Keyframes = std::vector<Keyframe<T>>;

float ValueAt(const Keyframes<>& keys, float time);

/// The motions that clips need again and again.
namespace Keys {

/// From one value to another.
Keyframes<> Ramp(float from, float to, float duration, Ease ease = Ease::Smooth);
/// Out to `peak` and back. It loops well.
Keyframes<> Pulse(float rest, float peak, float duration);
/// One sine swing to both sides of `centre`. It loops well.
Keyframes<> Wave(float amplitude, float period, float centre = 0);
/// Swings to alternate sides of `centre` that die away.
Keyframes<> Shake(float amplitude, float duration, int swings = 4, float centre = 0);
/// The same keys, later.
Keyframes<> After(float delay, Keyframes<> keys);

}  // namespace Keys
