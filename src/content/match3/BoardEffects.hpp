#pragma once

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/effects/FxProvider.hpp"
#include "platform/particles/ParticleSettings.hpp"

/// The board's sounds, vibrations and effects.
ScriptableFxProvider& BoardEffects();

/// A pooled effect that plays when it is taken and goes back by itself. The later layers are drawn over the first.
PooledParticleSystem& DefineBoardEffect(std::string_view name, std::vector<ParticleSettings> layers);
/// The same, for a recipe that has more to add.
void AttachBoardEffect(SceneObject& root, const std::vector<ParticleSettings>& layers, int order);

/// Where a tap sets an item off.
PooledParticleSystem& TapBurstTemplate();
