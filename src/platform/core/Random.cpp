/*
 * Steps a 64-bit counter and scrambles it into numbers, with two streams of that kind seeded from
 * one seed. The free functions draw from the main stream alone, so the order and number of their
 * draws decide its later results.
 */
#include "platform/core/Random.hpp"

#include "platform/core/RunState.hpp"

#include <fmt/core.h>

std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double RandomSource::NextDouble() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and
    // never rounds up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomSource::Value() {
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(NextBits() >> 40) / kLargest24Bits;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, for a span such as -2000000000 to 2000000000 does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomSource::Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

namespace Random {
namespace {

RunState<RandomSource> source;
RunState<RandomSource> cosmetic;

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    // Points in the corners of the box are drawn again, which keeps the spread even; the number of
    // draws therefore varies.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = Range(-1.0f, 1.0f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void Seed(std::uint64_t seed) {
    RandomSource seeds(seed);
    *source = RandomSource(seeds.NextBits());
    *cosmetic = RandomSource(seeds.NextBits());
}

RandomSource& Source() {
    return *source;
}

RandomSource& Cosmetic() {
    return *cosmetic;
}

float Value() {
    return source->Value();
}

int Range(int min, int max) {
    return source->Range(min, max);
}

float Range(float min, float max) {
    return source->Range(min, max);
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

std::string Guid() {
    const std::uint64_t high = source->NextBits();
    const std::uint64_t low = source->NextBits();
    // The fixed 4 and the top bits 10 mark a random GUID: the fourth group runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Random
