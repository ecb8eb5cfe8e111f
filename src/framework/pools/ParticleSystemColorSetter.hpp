/*
 * Keeps a list of particle systems, each with its own way of being tinted, and a default colour.
 * The static functions work on what they are given, while the two member overloads of
 * `SetColorAll` pass on the component's own list.
 */
#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

class ParticleSystem;

/// Tints particle systems, each in the way that suits it.
class ParticleSystemColorSetter : public Component {
public:
    enum class ColorModeEnum { start, lifetime, material };

    struct ColorData {
        // The leading `::` is needed because `ColorData` has a method with the same name, which
        // hides the class inside this struct.
        Ref<::ParticleSystem> particleSystem;
        ColorModeEnum colorMode = ColorModeEnum::start;
        // Counts for the start colour and for lifetime settings in a plain colour mode.
        bool preserveAlpha = true;

        ::ParticleSystem& ParticleSystem() const;
        void SetParticleSystem(::ParticleSystem& system);
        ColorModeEnum ColorMode() const { return colorMode; }
        void SetColorMode(ColorModeEnum mode) { colorMode = mode; }
        bool PreserveAlpha() const { return preserveAlpha; }
        void SetPreserveAlpha(bool isOn) { preserveAlpha = isOn; }
    };

    std::vector<ColorData> colorDatas;
    Color defaultColor;

    static void SetColor(ParticleSystem& particleSystem, ColorModeEnum colorMode, bool preserveAlpha, Color color);
    static void SetColor(const ColorData& data, Color color);
    static void SetColorAll(const std::vector<ColorData>& colorDatas, Color color);

    void SetColorAll(Color color) { SetColorAll(colorDatas, color); }
    void SetColorAll() { SetColorAll(defaultColor); }
};
