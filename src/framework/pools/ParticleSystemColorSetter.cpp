/*
 * Applies one colour to a particle system by one of three routes: its start colour, its colour
 * over lifetime or its renderer. The overloads for an entry and for a list all end in the
 * four-argument `SetColor`, which picks the route.
 */
#include "framework/pools/ParticleSystemColorSetter.hpp"

#include "framework/helpers/RendererColorSetter.hpp"
#include "framework/utilities/ColorUtilities.hpp"
#include "platform/particles/ParticleSystem.hpp"

using namespace DrelkAssets::Utilities;

namespace {

void Replace(ParticleColor& setting, bool preserveAlpha, Color color) {
    setting = preserveAlpha ? ColorUtilities::GetWithReplacedAlpha(color, setting) : color;
}

/// White, grey and black keys are highlights and smoke, and stay as they are.
void TintSaturatedKeys(Gradient& gradient, Color color) {
    for (Gradient::ColorKey& key : gradient.colorKeys) {
        // Equal channels mean grey: (0.5, 0.5, 0.5) stays, while (1, 0.5, 0) takes the new colour.
        // The comparison is exact, so a slightly tinted grey is recoloured too.
        if (key.color.r != key.color.g || key.color.g != key.color.b) {
            key.color = color;
        }
    }
}

void TintOverLifetime(ParticleColor& setting, bool preserveAlpha, Color color) {
    // Both colour modes are replaced as a whole, and a gradient is tinted key by key without
    // regard to `preserveAlpha`. A setting in any other mode is left as it is.
    if (setting.mode == ParticleColor::Mode::Color || setting.mode == ParticleColor::Mode::RandomColor) {
        Replace(setting, preserveAlpha, color);
    } else if (setting.mode == ParticleColor::Mode::Gradient) {
        TintSaturatedKeys(setting.gradientMax, color);
    }
}

}  // namespace

ParticleSystem& ParticleSystemColorSetter::ColorData::ParticleSystem() const {
    return *particleSystem;
}

void ParticleSystemColorSetter::ColorData::SetParticleSystem(::ParticleSystem& system) {
    particleSystem = system;
}

void ParticleSystemColorSetter::SetColor(ParticleSystem& particleSystem, ColorModeEnum colorMode, bool preserveAlpha,
                                         Color color) {
    switch (colorMode) {
        case ColorModeEnum::start:
            Replace(particleSystem.settings.color, preserveAlpha, color);
            break;
        case ColorModeEnum::lifetime:
            TintOverLifetime(particleSystem.settings.colorOverLifetime, preserveAlpha, color);
            break;
        // This is the route for `material`, and for a value outside the enum. It passes
        // `keepAlpha` as true, whatever `preserveAlpha` says.
        default:
            RendererColorSetter::SetColor(particleSystem.GetRenderer(), color, /*keepAlpha=*/true);
    }
}

void ParticleSystemColorSetter::SetColor(const ColorData& data, Color color) {
    SetColor(data.ParticleSystem(), data.ColorMode(), data.PreserveAlpha(), color);
}

void ParticleSystemColorSetter::SetColorAll(const std::vector<ColorData>& colorDatas, Color color) {
    for (const ColorData& data : colorDatas) {
        SetColor(data, color);
    }
}
