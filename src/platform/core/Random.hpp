#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <string>
#include <utility>

/// A small seeded generator (SplitMix64) whose numbers are the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t NextBits();
    /// From 0 up to, not including, 1.
    double NextDouble();
    /// From 0 to 1, both included.
    float Value();
    /// Excludes `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The run's chance. A seed and the same input replay a run exactly.
namespace Random {

void Seed(std::uint64_t seed);
RandomSource& Source();
/// A second stream for sparks and shakes, so that changing how the game looks never changes how it plays.
RandomSource& Cosmetic();

float Value();
int Range(int min, int max);
float Range(float min, float max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
/// A random GUID in its usual text form.
std::string Guid();

/// Any one element; an empty list fails.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[Range(0, last + 1)]);
    }
}

}  // namespace Random
