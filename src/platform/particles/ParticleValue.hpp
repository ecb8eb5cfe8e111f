#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/render/Gradient.hpp"

/// A number of a particle effect: fixed (`2`), drawn from a range for each particle (`{1, 3}`), or following a curve
/// over time from 0 to 1, or somewhere between two curves.
struct ParticleValue {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };

    ParticleValue(float constant = 0) : min(constant), max(constant) {}
    ParticleValue(float min, float max) : mode(Mode::TwoConstants), min(min), max(max) {}
    ParticleValue(AnimationCurve curve) : mode(Mode::Curve), curveMax(std::move(curve)) {}
    static ParticleValue BetweenCurves(AnimationCurve lower, AnimationCurve upper);

    Mode mode = Mode::Constant;
    float min = 0;
    float max = 0;  ///< Also the value of a constant.
    AnimationCurve curveMin;
    AnimationCurve curveMax;  ///< Also the only curve.
    float curveMultiplier = 1;

    /// `chance`, from 0 to 1, chooses between the lower and the upper value.
    float Evaluate(float time, float chance = 1) const;
};

/// A colour of a particle effect: fixed, between two for each particle, following a gradient over time from 0 to 1,
/// between two gradients, or any colour of a gradient for each particle.
struct ParticleColor {
    enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

    ParticleColor(const Color& color = {}) : colorMin(color), colorMax(color) {}
    ParticleColor(const Color& one, const Color& other) : mode(Mode::TwoColors), colorMin(one), colorMax(other) {}
    ParticleColor(Gradient gradient) : mode(Mode::Gradient), gradientMax(std::move(gradient)) {}
    static ParticleColor BetweenGradients(Gradient one, Gradient other);
    /// Each particle takes one of these, unmixed.
    static ParticleColor AnyOf(std::initializer_list<Color> colors);

    Mode mode = Mode::Color;
    Color colorMin;
    Color colorMax;  ///< Also the only colour.
    Gradient gradientMin;
    Gradient gradientMax;  ///< Also the only gradient.

    Color Evaluate(float time, float chance = 1) const;
};
