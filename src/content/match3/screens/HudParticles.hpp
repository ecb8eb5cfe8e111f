#pragma once

#include "platform/particles/ParticleSystem.hpp"

class PooledParticleSystem;

/// Particles that are drawn over the HUD.
ParticleSystem& AttachHudParticles(SceneObject& object, ParticleSettings settings);

/// A ring of golden stars that waits to be played. `reach` is about how far they fly.
ParticleSettings StarBurst(float reach, int count);
/// That burst as a pooled effect over the HUD.
PooledParticleSystem& StarBurstTemplate(float reach, int count);

/// A shower of confetti over all of a screen, whenever that is shown.
void AddConfetti(SceneObject& screen);
