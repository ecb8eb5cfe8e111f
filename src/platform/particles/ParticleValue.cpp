/*
 * Builds and evaluates the numbers and colours of particle effects. The mode decides which fields
 * count and whether time, chance or both choose the result; callers supply the chance, so the same
 * inputs give the same value.
 */
#include "platform/particles/ParticleValue.hpp"

#include "platform/core/Math.hpp"

ParticleValue ParticleValue::BetweenCurves(AnimationCurve lower, AnimationCurve upper) {
    // The constructor stores the upper curve as the only one; the lower one and the mode are then
    // added.
    ParticleValue value(std::move(upper));
    value.mode = Mode::TwoCurves;
    value.curveMin = std::move(lower);
    return value;
}

float ParticleValue::Evaluate(float time, float chance) const {
    switch (mode) {
        case Mode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case Mode::TwoCurves:
            return Math::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), chance) * curveMultiplier;
        case Mode::TwoConstants:
            // Time plays no part here: the range {1, 3} with a chance of 0.25 gives 1.5.
            return Math::Lerp(min, max, chance);
        case Mode::Constant:
            break;
    }
    return max;
}

ParticleColor ParticleColor::BetweenGradients(Gradient one, Gradient other) {
    ParticleColor color(std::move(other));
    color.mode = Mode::TwoGradients;
    color.gradientMin = std::move(one);
    return color;
}

ParticleColor ParticleColor::AnyOf(std::initializer_list<Color> colors) {
    ParticleColor any;
    any.mode = Mode::RandomColor;
    // Each colour fills a flat step of the gradient.
    const auto count = static_cast<float>(colors.size());
    float step = 0;
    for (const Color& color : colors) {
        // Two keys with the same colour hold each step flat. Three colours get keys at 0 and 1/3,
        // 1/3 and 2/3, 2/3 and 1, so a chance of 0.5 falls in the second.
        for (const float time : {step / count, (step + 1) / count}) {
            any.gradientMax.colorKeys.push_back({time, color});
            any.gradientMax.alphaKeys.push_back({time, color.a});
        }
        ++step;
    }
    return any;
}

Color ParticleColor::Evaluate(float time, float chance) const {
    switch (mode) {
        case Mode::Gradient:
            return gradientMax.Evaluate(time);
        case Mode::TwoColors:
            return Math::Lerp(colorMin, colorMax, chance);
        case Mode::TwoGradients:
            return Math::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), chance);
        case Mode::RandomColor:
            // The chance takes the place of time, so a particle that keeps its chance keeps its
            // colour.
            return gradientMax.Evaluate(chance);
        case Mode::Color:
            break;
    }
    return colorMax;
}
