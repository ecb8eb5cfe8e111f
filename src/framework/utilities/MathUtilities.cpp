/*
 * Small number helpers: range mapping, rotation, short and ordinal number text, random floats and
 * Bezier curves. The curves build on each other, the cubic one blending two quadratic ones.
 */
#include "framework/utilities/MathUtilities.hpp"

#include "platform/core/Random.hpp"

#include <fmt/core.h>

namespace DrelkAssets::Utilities::MathUtilities {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

// For 1250000 and a unit of a million, the remainder 250000 divided by 100000 gives 2 tenths, so
// "1.2M"; 1050 has 0 tenths and becomes "1K".
std::string InTenthsOf(int n, int unit, char suffix) {
    const int tenths = n % unit / (unit / 10);
    return tenths == 0 ? fmt::format("{}{}", n / unit, suffix) : fmt::format("{}.{}{}", n / unit, tenths, suffix);
}

const char* OrdinalSuffix(int n) {
    // The teens go before the last digit is looked at: 111 leaves 11 and gets "th", while 121
    // leaves 21 and gets "st".
    if (n % 100 >= 11 && n % 100 <= 13) {
        return "th";
    }
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

float Map(float a, float b, float c, float d, float t) {
    return c + (d - c) * (t - a) / (b - a);
}

Vector2 Rotate(Vector2 v, float delta) {
    return {v.x * std::cos(delta) - v.y * std::sin(delta), v.x * std::sin(delta) + v.y * std::cos(delta)};
}

std::string GetAbbreviatedString(int n) {
    if (n >= kMillion) {
        return InTenthsOf(n, kMillion, 'M');
    }
    return n >= kThousand ? InTenthsOf(n, kThousand, 'K') : std::to_string(n);
}

std::string NumberToOrdinal(int n) {
    return std::to_string(n) + OrdinalSuffix(n);
}

int Digits(int n) {
    return static_cast<int>(std::to_string(n).size());
}

float NextFloat(RandomSource& random) {
    return static_cast<float>(random.NextDouble());
}

float NextFloat(RandomSource& random, float min, float max) {
    return static_cast<float>(min + (max - min) * random.NextDouble());
}

Vector3 BezierLerp(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return BezierLerpUnclamped(p0, p1, p2, Math::Clamp01(t));
}

Vector3 BezierLerpUnclamped(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Math::LerpUnclamped(Math::LerpUnclamped(p0, p1, t), Math::LerpUnclamped(p1, p2, t), t);
}

// The inner calls clamp `t` themselves, so the curve stays between `p0` and `p3`.
Vector3 BezierLerp(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Math::Lerp(BezierLerp(p0, p1, p2, t), BezierLerp(p1, p2, p3, t), t);
}

}  // namespace DrelkAssets::Utilities::MathUtilities
