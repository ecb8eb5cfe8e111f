#pragma once

#include "platform/core/Math.hpp"

#include <string>

class RandomSource;

namespace DrelkAssets::Utilities::MathUtilities {

/// Maps `t` from the range a..b to the range c..d, unclamped.
float Map(float a, float b, float c, float d, float t);
/// Turns `v` counter-clockwise by `delta` radians.
Vector2 Rotate(Vector2 v, float delta);

/// 1234 is "1.2K" and 1250000 is "1.2M": cut, never rounded up.
std::string GetAbbreviatedString(int n);
/// "1st", "2nd", "11th".
std::string NumberToOrdinal(int n);
/// How many characters the number takes, its minus sign included.
int Digits(int n);

float NextFloat(RandomSource& random);
float NextFloat(RandomSource& random, float min, float max);

Vector3 BezierLerp(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 BezierLerpUnclamped(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 BezierLerp(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

}  // namespace DrelkAssets::Utilities::MathUtilities
