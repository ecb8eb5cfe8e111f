#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

class ParticleSystem;

/// The colour in which effects show one piece colour.
struct PSColorData {
    int ID = 0;
    ::Color Color;

    static ::Color Find(const std::vector<PSColorData>& colorData, int id, ::Color fallback);
};

/// Tints a colour clearer's particles like the pieces that it strikes.
class ColorClearerParticleColorChanger final : public Component {
public:
    std::vector<Ref<ParticleSystem>> targetParticles;
    std::vector<PSColorData> colorData;
    Color DefaultColor;

    void SetColor(int ID);
};
