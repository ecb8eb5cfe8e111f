/*
 * Computes the share of the way covered for each ease. The curves are written for the inside of
 * the range, and Eased settles both ends itself, so they need not land there exactly.
 */
#include "platform/animation/Ease.hpp"

#include "platform/core/Math.hpp"

namespace {

float WindUp(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth of the way backwards.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // Time runs in units of half the first flight: one for the fall, then 1, 0.5 and 0.25 for the
    // rebounds, 2.75 in all.
    constexpr float kFallsPerUnit = 2.75f;
    float time = t * kFallsPerUnit;
    float halfFlight = 1;
    // Each turn moves the origin to the top of the next rebound. For t = 0.5, time goes from 1.375
    // to -0.125 with a half flight of 0.5, which gives 1 - 0.25 + 0.016, about 0.77.
    while (time > halfFlight && halfFlight > 0.125f) {
        time -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + time * time;
}

float Spring(float t) {
    constexpr float kDecay = 10;
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-kDecay * t) * std::cos(2 * Math::kPi * t / kPeriod);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Step depends on this too: it gives 0 all the way, and the jump to 1 comes from here.
    if (t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    // The slowing eases are the speeding ones run backwards, 1 - f(1 - t).
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth:
            return (1 - std::cos(Math::kPi * t)) / 2;
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InStrong:
            return t * t * t * t;
        case Ease::OutStrong:
            return 1 - left * left * left * left;
        case Ease::InBack:
            return WindUp(t);
        case Ease::OutBack:
            return 1 - WindUp(left);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::OutElastic:
            return Spring(t);
    }
    return t;
}
