#pragma once

#include "content/theme/Theme.hpp"
#include "platform/particles/ParticleSettings.hpp"

/// The layers that the board's effects are put together from. Sizes are in cells.
namespace EffectLayers {

/// One picture that grows and fades.
ParticleSettings Bloom(const char* sprite, float size, float seconds, Color color);
/// A soft light.
ParticleSettings Flash(float size, float seconds, Color color = Theme::kSunlight);
ParticleSettings Ripple(float size, float seconds, Color color = Theme::kCream);
/// A star of light that snaps open and shut.
ParticleSettings Glint(float size, float seconds);
ParticleSettings Sparkles(float count, float speed);
/// Lines of light that shoot outwards.
ParticleSettings Streaks(float count, float speed, Color color = Theme::kSunlight);
/// Bits that are thrown up and rain down.
ParticleSettings Debris(std::vector<ParticleSprite> sprites, float count, float size, ParticleColor color = {});
/// Clouds that billow outwards.
ParticleSettings Puffs(std::vector<ParticleSprite> sprites, float count, float size, float speed,
                       ParticleColor color = {});
/// Left behind by whatever carries it.
ParticleSettings Stardust(float perUnit, float size);
/// Sparks that are drawn inwards for as long as it plays, as something charges up.
ParticleSettings Inflow(float radius, float rate, ParticleColor color);

/// The colours of the pieces, by colour index.
constexpr std::array kPieceColors{Color::Hex(0xF5273C), Color::Hex(0xFFBE0A), Color::Hex(0x46C81E),
                                  Color::Hex(0x1E9BFF), Color::Hex(0xB03CF0)};
/// Each particle takes the colour of one of the pieces.
ParticleColor AnyPieceColor();

}  // namespace EffectLayers
