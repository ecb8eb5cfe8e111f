/*
 * Looks up the effect colour for a piece colour's id, where the first matching entry wins and an
 * unlisted id gets the fallback, and writes it to each target particle system.
 */
#include "match3/presentation/powerups/ColorClearerParticleColorChanger.hpp"

#include "platform/particles/ParticleSystem.hpp"

Color PSColorData::Find(const std::vector<PSColorData>& colorData, int id, ::Color fallback) {
    const auto found = std::ranges::find(colorData, id, &PSColorData::ID);
    return found != colorData.end() ? found->Color : fallback;
}

void ColorClearerParticleColorChanger::SetColor(int ID) {
    for (const Ref<ParticleSystem>& particles : targetParticles) {
        particles->settings.color = PSColorData::Find(colorData, ID, DefaultColor);
    }
}
