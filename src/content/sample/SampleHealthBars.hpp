#pragma once

#include "kit/health/IHealthProvider.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::DamageableSystem {
class HealthDisplayer_AutoShowHide;
class HealthDisplayer_Scaler;
class IDamageable;
}  // namespace DrelkAssets::DamageableSystem

namespace Kit {
class HealthIndicatorManager;
class HealthIndicatorTarget;
}  // namespace Kit

/// How the orchard's crows show what a hit has left of them: a bar that floats over each crow on the screen, a small
/// panel over its head with a bar that drains and its hit points in figures, shown for a while after each hit that it
/// survives, and a part of it that shrinks as it weakens. Each recipe works on any object that has a damageable on
/// it or above it.
namespace SampleHealth {

/// Gives a floating bar the figures of the damageable on its object or above it, in whole hit points.
class DamageableHealthProvider final : public Component, public Kit::IHealthProvider {
public:
    /// Found when created.
    Ref<DrelkAssets::DamageableSystem::IDamageable> damageable;

    int MaxHealth() const override;
    int Health() const override;

protected:
    void HandleCreated() override;
};

/// The manager of the floating bars, under a screen canvas's root, with its pool of bars.
Kit::HealthIndicatorManager& AddFloatingHealthBars(SceneObject& canvasRoot);

/// Gives `creature` a floating bar while the camera sees it, `height` above its feet.
Kit::HealthIndicatorTarget& ShowFloatingHealth(SceneObject& creature, float height);

/// A panel over `creature`'s head, `height` above its feet: a bar, a second one that drains behind it, and the hit
/// points as figures. It turns with `facing` (the camera) when given, and else looks along the world's forward.
DrelkAssets::DamageableSystem::HealthDisplayer_AutoShowHide& AddHealthPanel(SceneObject& creature, float height,
                                                                            Ref<SceneObject> facing = nullptr);

/// Lets `part` of a creature shrink from the scale it has towards `weakScale` of it as its health runs out.
DrelkAssets::DamageableSystem::HealthDisplayer_Scaler& ShrinkWithHealth(SceneObject& part, float weakScale = 0.6f);

}  // namespace SampleHealth
