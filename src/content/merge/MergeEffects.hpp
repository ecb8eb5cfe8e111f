#pragma once

#include "platform/core/Math.hpp"

class PooledParticleSystem;
class Scene;
class SceneObject;

// The particles of the garden, in world units.

/// The map shares the screens' sorting layer, so that one table of orders covers both.
constexpr const char* kGardenSortingLayer = "UI";

PooledParticleSystem& MergeBloomEffect();
PooledParticleSystem& DropTrailEffect();
PooledParticleSystem& DropDustEffect();
PooledParticleSystem& UnlockEffect();
PooledParticleSystem& StarArrivalEffect();

/// Orange blossom that drifts over an area for as long as the scene lasts.
void AddFallingPetals(SceneObject& parent, Vector2 size);
/// Plays the bursts with which rewards arrive at the HUD.
void AddParticleMaster(Scene& scene);
