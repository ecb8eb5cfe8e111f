/*
 * Computes with numbers, vectors and rotations and holds no state of its own: a spring's velocity
 * belongs to the caller and is passed by reference. The vector springs run the scalar ones axis by
 * axis. Directions are normalised through one helper that gives zero for very short input, and
 * `AngleAxis`, `LookRotation` and `FromToRotation` rely on that zero to recognise a missing
 * direction. Angles enter and leave in degrees; radians appear only inside.
 */
#include "platform/core/Math.hpp"

#include <glm/gtc/noise.hpp>
#include <limits>

namespace Math {
namespace {

constexpr float kShortestVector = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : Vector(0);
}

// The distance from the target, not a position, and its rate of change per unit of time.
struct Spring {
    float offset;
    float velocity;
};

/// The exact motion of a critically damped spring over a step, so the frame rate does not change its path.
Spring StepSpring(float offset, float velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const float push = (velocity + omega * offset) * deltaTime;
    return {.offset = (offset + push) * decay, .velocity = (velocity - omega * push) * decay};
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp is done in double, before the cast, because casting a value outside the range of
    // int is undefined: 3e9 gives 2147483647. NaN would slip through the clamp, hence its own
    // test.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    constexpr float kRelativeError = 1e-6f;
    constexpr float kLeastError = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the larger operand, about 0.001 at 1000. The tiny floor lets 0
    // equal 0, since the comparison is strict.
    return std::abs(b - a) < std::max(kRelativeError * std::max(std::abs(a), std::abs(b)), kLeastError);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Eases in and out, with no slope at either end: t = 0.25 gives 0.0625 * 2.5 = 0.15625 of the
    // way.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp absorbs rounding error.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // Folds a period of twice the length into a rise and a fall: 4 with length 3 gives 3 - |4 - 3|
    // = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn stays at 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    // The floor on the smooth time keeps `StepSpring` from dividing by zero.
    const Spring step = StepSpring(current - target, velocity, std::max(smoothTime, kShortestTime), deltaTime);
    velocity = step.velocity;
    return target + step.offset;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

float SettleTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Tested before the smooth time, so that a step of no time keeps even a spring with a smooth
    // time of 0 where it is, velocity included.
    if (deltaTime <= 0) {
        return current;
    }
    const float offset = current - target;
    if (smoothTime <= 0 || offset == 0) {
        velocity = 0;
        return target;
    }
    const Spring step = StepSpring(offset, velocity, smoothTime, deltaTime);
    // Coming in fast, the spring would swing past. Near enough, it would creep on for ever, or stall a few steps of
    // the float away, so the band it lands from grows with the target.
    const float band = kSettled * std::max(1.0f, std::abs(target));
    // The spring has passed when its offset changes sign. Zero is tested apart, because for a
    // negative offset the sign test alone would miss it.
    const bool passes = step.offset == 0 || (step.offset > 0) != (offset > 0);
    // Position and speed must both be small, or a value rushing by would be stopped merely for
    // being near. For a target of 200 the band is 0.002.
    const bool settles = std::abs(step.offset) <= band && std::abs(step.velocity * deltaTime) <= band;
    if (passes || settles) {
        velocity = 0;
        return target;
    }
    velocity = step.velocity;
    return target + step.offset;
}

Vector3 SettleTowards(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis lands by itself, so the vector equals the target only once the last axis has
        // landed.
        current[axis] = SettleTowards(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test prevents a division by zero when `maxStep` is negative and the points
    // coincide.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthStep) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    if (currentLength <= kShortestVector || targetLength <= kShortestVector) {
        return MoveTowards(current, target, maxLengthStep);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float length = MoveTowards(currentLength, targetLength, maxLengthStep);
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) {
        // Uses the target's direction as it is, so the turn ends without the rounding of a
        // rotation.
        return to * length;
    }
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) <= kShortestVector) {
        // Opposite directions: any axis across them will do, and the one nearest to up keeps a level heading level.
        axis = ProjectOnPlane(kUp, from);
        // When `from` points straight up or down, up has no part across it, so right takes its
        // place.
        axis = glm::length(axis) > kShortestVector ? axis : ProjectOnPlane(kRight, from);
    }
    return Normalized(AngleAxis(maxDegrees, axis) * from) * length;
}

Vector3 Project(Vector3 vector, Vector3 normal) {
    const float squaredLength = glm::dot(normal, normal);
    // Dividing by the squared length means `normal` need not be a unit vector: (3, 4, 0) along (0,
    // 2, 0) gives (0, 4, 0).
    return squaredLength < std::numeric_limits<float>::denorm_min()
               ? Vector3(0)
               : normal * (glm::dot(vector, normal) / squaredLength);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vector3 from, Vector3 to) {
    constexpr float kLeastProduct = 1e-15f;
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine just past 1, where `acos` would give NaN; hence the clamp.
    return lengths < kLeastProduct ? 0 : std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)) * kRadiansToDegrees;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadiansToDegrees;
}

Quaternion Euler(Vector3 degrees) {
    // The rightmost factor acts first, so this order must stay in step with the matrix elements
    // that `EulerAngles` reads.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * RotationZ(degrees.z);
}

Vector3 EulerAngles(Quaternion rotation) {
    constexpr float kStraightUpOrDown = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineOfPitch = Clamp(-m[2][1], -1, 1);
    // Starts with the answer for looking straight up or down, where y and z turn about the same
    // line and only their combination is known. All of it goes to y and z stays 0: Euler(90, 30,
    // 10) comes back as (90, 20, 0).
    Vector3 radians(std::asin(sineOfPitch), std::atan2(-m[0][2], m[0][0]), 0);
    if (std::abs(sineOfPitch) < kStraightUpOrDown) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    }
    const Vector3 degrees = radians * kRadiansToDegrees;
    // The pitch comes from an arcsine, so it lies within 90 degrees of level, and -30 wraps to
    // 330. Other angles can therefore come back for the same rotation: (120, 0, 0) returns as (60,
    // 180, 180).
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion RotationZ(float degrees) {
    return glm::angleAxis(degrees * kDegreesToRadians, kForward);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(glm::cross(up, forward));
    // No right axis exists when `forward` is zero or parallel to `up`; `FromToRotation` covers
    // both cases.
    if (right == Vector3(0)) {
        return FromToRotation(kForward, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion LookRotation(Vector3 forward, Vector3 up, Quaternion unchanged) {
    return Normalized(forward) == Vector3(0) ? unchanged : LookRotation(forward, up);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vector3(0) || to == Vector3(0) ? Quaternion() : Quaternion(from, to);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Going the short way, the turn ends on the negated numbers of `to` when they are nearer: the same rotation, but
    // not equal to it.
    return t == 1 ? to : glm::slerp(from, to, t);
}

float Dot(Quaternion a, Quaternion b) {
    return glm::dot(a, b);
}

float Angle(Quaternion from, Quaternion to) {
    // A quaternion and its negation are the same rotation, so the sign of the product is dropped.
    const float dot = std::abs(Dot(from, to));
    return dot > kSameRotationDot ? 0 : 2 * std::acos(std::min(dot, 1.0f)) * kRadiansToDegrees;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Turning by 30 of 90 degrees interpolates a third of the way. The zero test also guards the
    // division against a negative `maxDegrees`.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The vectors are columns: the rotated axes, each stretched by its own scale, then the
    // position.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Math
