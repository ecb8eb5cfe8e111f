#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The build makes these start as zero vectors and identity rotations.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// The game's arithmetic: 32-bit floats, angles in degrees, y up and z away from the viewer.
namespace Math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180;
constexpr float kRadiansToDegrees = 180 / kPi;
constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};

/// Unlike `std::clamp`, takes bounds in either order: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "interpolate floats, then round");
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// How much of `duration` has passed, from 0 to 1. A duration of 0 means done.
constexpr float Progress(float elapsed, float duration) {
    return duration <= 0 ? 1 : Clamp01(elapsed / duration);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// Conversions to int saturate, and give 0 for what is not a number. Rounding is half to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
/// A critically damped spring that reaches `target` in about `smoothTime`; `velocity` is its state. Coming in fast, it
/// swings past the target and back, and it nears the target for ever: to wait until it is there, use `SettleTowards`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Each axis on its own, as above.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
/// The same spring, except that it never passes the target, and once within `kSettled` of it (of its size, beyond 1)
/// and slow, lands on it exactly and stops. So a loop may run until the two are equal:
///
///     while (fill != target) {
///         fill = Math::SettleTowards(fill, target, speed, 0.25f, Time::Delta());
///         co_await NextFrame();
///     }
///
/// A smooth time of 0 or less lands at once; a step of no time changes nothing.
float SettleTowards(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 SettleTowards(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
/// How near a settling spring comes before it lands.
constexpr float kSettled = 1e-5f;
/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

// A vector shorter than 1e-5 normalises to zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
/// Turns the direction of `current` towards that of `target` by at most `maxDegrees`, and changes its length towards
/// theirs by at most `maxLengthStep`. A zero vector has no direction: then it only moves towards `target`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthStep);
Vector3 ClampLength(Vector3 vector, float maxLength);
/// The part of `vector` along `normal`, and the part that is left in the plane across it. A zero normal has no
/// plane: the vector stays whole.
Vector3 Project(Vector3 vector, Vector3 normal);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// From 0 to 180; 0 when either has no length.
float Angle(Vector3 from, Vector3 to);
/// From -180 to 180, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The inverse of `Euler`, each angle from 0 to 360.
Vector3 EulerAngles(Quaternion rotation);
/// A counter-clockwise turn on the screen.
Quaternion RotationZ(float degrees);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Faces `forward` with the up axis as near `up` as it can be. A zero `forward` faces nowhere, and gives no turn.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The same, except that a zero `forward` gives `unchanged`: what is told to face nowhere keeps its facing.
Quaternion LookRotation(Vector3 forward, Vector3 up, Quaternion unchanged);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The short way round. At 1 it gives `to` itself.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Beyond 0 and 1 it goes on turning the same way.
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

/// Of the four numbers, so 1 or -1 for the same turn.
float Dot(Quaternion a, Quaternion b);
/// How far apart two rotations are, from 0 to 180 degrees. Rotations closer than `kSameRotationDot` count as the
/// same, 0 apart, so that turning towards one ends on it.
float Angle(Quaternion from, Quaternion to);
constexpr float kSameRotationDot = 0.999999f;
/// Turns from one rotation towards another by at most `maxDegrees`, and gives the other itself once it is that near.
///
///     body.SetRotation(Math::RotateTowards(body.Rotation(), Math::LookRotation(heading), turnSpeed * Time::Delta()));
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math

/// An upright rectangle given by its lower-left corner and its size.
struct Rectangle {
    Vector2 min;
    Vector2 size;

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }

    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }

    bool Overlaps(const Rectangle& other) const {
        return other.Max().x > min.x && other.Max().y > min.y && other.min.x < Max().x && other.min.y < Max().y;
    }

    bool operator==(const Rectangle&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Math::kForward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};
