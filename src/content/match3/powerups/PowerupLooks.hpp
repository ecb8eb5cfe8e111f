#pragma once

class GridContentGraphicProvider;
class ParticleSystem;
class SceneObject;

/// The graphics of the rocket, the bomb, the orb and the pinwheel.
void FillPowerupGraphics(GridContentGraphicProvider& provider);

/// The sparks of the fuse, for an object that shows the bomb.
ParticleSystem& AddFuseSparks(SceneObject& bomb, int order);

/// How long a bomb swells before it goes off.
constexpr float kBombFuseSeconds = 0.14f;
